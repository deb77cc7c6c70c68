// Builds the fuzzers' seed corpus from our own files: the written seeds of the source tree, the
// text files, the smaller pictures and sounds of the run folder, and the same pictures and
// sounds in the other layouts a replaced file could come in.
//
//   darivo-fuzz-seeds RUN_DIR WRITTEN_SEEDS_DIR OUT_DIR

#include "ListFixtures.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

bool Copy(const QString& from, const QString& to) {
    QFile::remove(to);
    if (QFile::copy(from, to)) return true;
    std::fprintf(stderr, "darivo-fuzz-seeds: cannot copy %s\n", qPrintable(from));
    return false;
}

/** A short tone as a WAV file of the given layout; format 1 is integer PCM, 3 is float. */
QByteArray Wav(int channels, int rate, int bits, int format) {
    const int frames = 64;
    QByteArray samples;
    QDataStream out(&samples, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    for (int i = 0; i < frames; ++i) {
        const double value = std::sin(i * 0.3);
        for (int c = 0; c < channels; ++c) {
            if (format == 3)
                out << static_cast<float>(value);
            else if (bits == 8)
                out << static_cast<std::uint8_t>(128 + 100 * value);
            else
                out << static_cast<std::int16_t>(12000 * value);
        }
    }
    QByteArray wav;
    QDataStream header(&wav, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    const auto tag = [&](const char* text) { header.writeRawData(text, 4); };
    tag("RIFF");
    header << static_cast<std::uint32_t>(36 + samples.size());
    tag("WAVE");
    tag("fmt ");
    header << std::uint32_t{16} << static_cast<std::uint16_t>(format) << static_cast<std::uint16_t>(channels)
           << static_cast<std::uint32_t>(rate) << static_cast<std::uint32_t>(rate * channels * bits / 8)
           << static_cast<std::uint16_t>(channels * bits / 8) << static_cast<std::uint16_t>(bits);
    tag("data");
    header << static_cast<std::uint32_t>(samples.size());
    return wav + samples;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: darivo-fuzz-seeds RUN_DIR WRITTEN_SEEDS_DIR OUT_DIR\n");
        return 2;
    }
    const QDir run(QString::fromLocal8Bit(argv[1]));
    const QDir written(QString::fromLocal8Bit(argv[2]));
    const QDir out(QString::fromLocal8Bit(argv[3]));
    bool ok = true;
    for (const char* target : {"name_file", "caption_file", "picture", "sound", "csv", "xlsx", "ods"})
        ok &= out.mkpath(target);

    for (const char* target : {"name_file", "caption_file", "picture", "sound"}) {
        const QDir source(written.filePath(target));
        for (const QString& name : source.entryList(QDir::Files))
            ok &= Copy(source.filePath(name), out.filePath(QStringLiteral("%1/%2").arg(target, name)));
    }
    for (const char* target : {"name_file", "caption_file"}) {
        for (const char* text : {"names.txt", "opponents.txt", "team.txt", "captions.txt"})
            ok &= Copy(run.filePath(text), out.filePath(QStringLiteral("%1/%2").arg(target, text)));
    }

    for (const char* picture : {"bmp/hit.bmp", "bmp/miss.bmp", "bmp/bomb.bmp", "bmp/sunk.bmp"})
        ok &=
            Copy(run.filePath(picture), out.filePath(QStringLiteral("picture/%1").arg(QFileInfo(picture).fileName())));
    // The same marker as one, eight and thirty-two bits a pixel.
    const QImage marker(run.filePath(QStringLiteral("bmp/hit.bmp")), "BMP");
    ok &= !marker.isNull();
    ok &= marker.convertToFormat(QImage::Format_Mono).save(out.filePath(QStringLiteral("picture/mono.bmp")), "BMP");
    ok &= marker.convertToFormat(QImage::Format_Indexed8)
              .save(out.filePath(QStringLiteral("picture/indexed.bmp")), "BMP");
    ok &= marker.convertToFormat(QImage::Format_ARGB32).save(out.filePath(QStringLiteral("picture/argb.bmp")), "BMP");

    for (const char* sound : {"sounds/click.wav", "sounds/grid.wav", "sounds/flag2.wav"})
        ok &= Copy(run.filePath(sound), out.filePath(QStringLiteral("sound/%1").arg(QFileInfo(sound).fileName())));
    ok &= Write(out.filePath(QStringLiteral("sound/u8-mono-11025.wav")), Wav(1, 11025, 8, 1));
    ok &= Write(out.filePath(QStringLiteral("sound/s16-stereo-44100.wav")), Wav(2, 44100, 16, 1));
    ok &= Write(out.filePath(QStringLiteral("sound/f32-mono-22050.wav")), Wav(1, 22050, 32, 3));
    // A file that claims gigabytes of sound in a few bytes; the decoder once asked for them.
    QByteArray claims = Wav(1, 22050, 16, 1);
    claims.replace(40, 4, QByteArray::fromHex("0001008e"));
    ok &= Write(out.filePath(QStringLiteral("sound/claims-gigabytes.wav")), claims);
    // A rate no recording has, which once made the converter ask for a negative amount of memory.
    ok &= Write(out.filePath(QStringLiteral("sound/fourteen-megahertz.wav")), Wav(2, 14090308, 16, 1));

    // The lists of the reader tests. A workbook target's first byte says what the rest is: 0 the
    // whole archive, 1 the XML of a sheet (XLSX) or of the content (ODS), 2 an XLSX's shared strings.
    namespace fixtures = testing_support;
    ok &= Write(out.filePath(QStringLiteral("csv/tickets.csv")), fixtures::TicketCsv());
    ok &= Write(out.filePath(QStringLiteral("csv/gaeste.csv")), fixtures::GermanCsv());
    ok &= Write(out.filePath(QStringLiteral("csv/responses.tsv")), fixtures::FormResponsesTsv());
    ok &= Copy(run.filePath(QStringLiteral("names.txt")), out.filePath(QStringLiteral("csv/names.txt")));
    ok &= Write(out.filePath(QStringLiteral("xlsx/survey")), QByteArray(1, '\0') + fixtures::SurveyXlsx());
    ok &= Write(out.filePath(QStringLiteral("xlsx/sheet")),
                QByteArray(1, '\1') +
                    "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"inlineStr\">"
                    "<is><t>Email</t></is></c></row><row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c>"
                    "<c r=\"B2\" s=\"1\"><v>46328</v></c><c r=\"C2\" t=\"str\"><v>a@b.org</v></c>"
                    "</row>");
    ok &= Write(out.filePath(QStringLiteral("xlsx/shared")),
                QByteArray(1, '\2') +
                    "<r><t>Zo</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\">\xC3\xAB</t></r>"
                    "<rPh sb=\"0\" eb=\"1\"><t>zo</t></rPh>");
    ok &= Write(out.filePath(QStringLiteral("ods/gaeste")), QByteArray(1, '\0') + fixtures::GuestsOds());
    ok &= Write(out.filePath(QStringLiteral("ods/content")), QByteArray(1, '\1') + fixtures::GuestsOdsTable());

    if (!ok) std::fprintf(stderr, "darivo-fuzz-seeds: some seeds could not be made\n");
    return ok ? 0 : 1;
}
