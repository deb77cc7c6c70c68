#include "ToolkitHarness.h"
#include "toolkit/DecodedPictures.h"
#include "toolkit/FileError.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Picture.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QRgb kKey = qRgb(255, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kWhite = qRgb(255, 255, 255);

QRgb Pixel(const toolkit::Picture& picture, int x, int y) { return picture.Image().pixel(x, y) | 0xff000000u; }

// A 3 by 2 picture: bottom-left is the key colour, everything else red except one key pixel
// at the top right, which must vanish too.
toolkit::Picture MarkerPicture() {
    toolkit::Picture marker;
    marker.SetSize(3, 2);
    marker.GetCanvas().SetBrushColor(QColor(kRed));
    marker.GetCanvas().FillRect(QRect(0, 0, 3, 2));
    QImage image = marker.Image();
    image.setPixel(0, 1, kKey);
    image.setPixel(2, 0, kKey);
    marker.Assign(image);
    return marker;
}

TEST(Picture, ATransparentPictureIsDrawnWithoutTheColourOfItsBottomLeftPixel) {
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        toolkit::Picture marker = MarkerPicture();
        marker.SetTransparent(transparent);
        toolkit::Picture target;
        target.SetSize(10, 10);

        target.GetCanvas().Draw(2, 3, marker);
        EXPECT_EQ(Pixel(target, 3, 3), kRed);
        EXPECT_EQ(Pixel(target, 2, 4), transparent ? kWhite : kKey);
        EXPECT_EQ(Pixel(target, 4, 3), transparent ? kWhite : kKey);

        target.GetCanvas().StretchDraw(QRect(0, 0, 6, 4), marker);
        EXPECT_EQ(Pixel(target, 0, 3), transparent ? kWhite : kKey) << "stretching keeps the transparency";
        EXPECT_EQ(Pixel(target, 1, 0), kRed);
    }
}

TEST(Picture, LoadsByTheProgramsFileNameAndAMissingFileIsReportedByName) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("bmp")));
    QImage eightBit(4, 3, QImage::Format_Indexed8);
    eightBit.setColorTable({kRed, kKey});
    eightBit.fill(0);
    ASSERT_TRUE(eightBit.save(folder.filePath(QStringLiteral("bmp/small.bmp")), "BMP"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());

    toolkit::Picture picture;
    picture.LoadFromFile(QStringLiteral("bmp\\small.bmp"));
    EXPECT_EQ(picture.Width(), 4);
    EXPECT_EQ(Pixel(picture, 1, 1), kRed);

    toolkit::Picture missing;
    try {
        missing.LoadFromFile(QStringLiteral("bmp\\nothere.bmp"));
        ADD_FAILURE() << "a missing file must raise the file error";
    } catch (const toolkit::FileError& error) {
        EXPECT_EQ(error.FileName(), QStringLiteral("bmp\\nothere.bmp"));
        EXPECT_TRUE(error.Message().contains(QStringLiteral("bmp\\nothere.bmp")));
    }
    EXPECT_TRUE(missing.Empty());
    toolkit::Picture target;
    target.SetSize(4, 4);
    target.GetCanvas().Draw(0, 0, missing);
    EXPECT_EQ(Pixel(target, 0, 0), kWhite) << "a picture that failed to load draws nothing";

    // Not a bitmap at all: reported the same way.
    QFile text(folder.filePath(QStringLiteral("bmp/text.bmp")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    EXPECT_THROW(missing.LoadFromFile(QStringLiteral("bmp\\text.bmp")), toolkit::FileError);
    QDir::setCurrent(previous);
}

// ---------------------------------------------------------------------------------------------
// Sharper copies

/** A run folder holding "bmp/mark.bmp" (4 by 2, red on the key colour) and its copies. */
class SharperCopies : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("bmp")));
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        QImage one(4, 2, QImage::Format_RGB32);
        one.fill(kRed);
        one.setPixel(0, 1, kKey);
        oneX = WriteBmp(one);
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QByteArray WriteBmp(const QImage& image) {
        QFile file(folder.filePath(QStringLiteral("bmp/mark.bmp")));
        EXPECT_TRUE(image.save(&file, "BMP"));
        file.close();
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    /** The operator's own picture in the original's place: yellow, of the same size. */
    void WriteOwnPicture() {
        QImage own(4, 2, QImage::Format_RGB32);
        own.fill(kYellow);
        own.setPixel(0, 1, kKey);
        WriteBmp(own);
    }

    /**
     * Dates the picture's file later than it was written: a file system's clock may tick coarser
     * than a test runs, and a copy tool may keep a file's time.
     */
    void DateLater() {
        QFile file(folder.filePath(QStringLiteral("bmp/mark.bmp")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    }

    /** A copy at `ratio`, all `colour` but for a see-through bottom-left corner, made for `source`. */
    void WriteCopy(int ratio, QRgb colour, const QByteArray& source, bool withAlpha) {
        QImage copy(4 * ratio, 2 * ratio, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        copy.fill(colour);
        for (int y = ratio; y < 2 * ratio; ++y)
            for (int x = 0; x < ratio; ++x) copy.setPixel(x, y, withAlpha ? 0u : kKey);
        copy.setText(QStringLiteral("Darivo-Source"),
                     QString::fromLatin1(QCryptographicHash::hash(source, QCryptographicHash::Sha1).toHex()));
        ASSERT_TRUE(copy.save(folder.filePath(QStringLiteral("bmp/mark@%1x.png").arg(ratio))));
    }

    QTemporaryDir folder;
    QString previous;
    QByteArray oneX;
};

TEST_F(SharperCopies, TheCopyNearestTheScreensDensityIsDrawnInsteadOfTheFileScaled) {
    const QRgb kBlue = qRgb(0, 0, 255);
    const QRgb kGreen = qRgb(0, 160, 0);
    WriteCopy(2, kBlue, oneX, true);
    WriteCopy(3, kGreen, oneX, false);
    toolkit::Picture mark;
    mark.LoadFromFile(QStringLiteral("bmp\\mark.bmp"));
    EXPECT_EQ(mark.Width(), 4) << "a picture measures in design pixels whatever copies it has";

    struct Case {
        double ratio;
        bool transparent;
        QRgb body;
        QRgb corner;  // what the bottom-left corner shows on a white target
    };
    const Case cases[] =
        {
            {1.0, true, kRed, kWhite},  {1.0, false, kRed, kKey},    {2.0, true, kBlue, kWhite},
            {2.0, false, kBlue, kKey},  {3.0, true, kGreen, kWhite}, {3.0, false, kGreen, kKey},
            {1.5, true, kBlue, kWhite},  // between two densities: the next one up, scaled down
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratio << (c.transparent ? " transparent" : " opaque"));
        mark.SetTransparent(c.transparent);
        const QImage shown = mark.DrawableImageAt(c.ratio);
        ASSERT_EQ(shown.size(), QSize(qRound(4 * c.ratio), qRound(2 * c.ratio)));
        EXPECT_EQ(shown.devicePixelRatio(), c.ratio);
        QImage onWhite(shown.size(), QImage::Format_RGB32);
        onWhite.fill(kWhite);
        QPainter(&onWhite).drawImage(QRect(QPoint(0, 0), shown.size()), shown);
        EXPECT_EQ(onWhite.pixel(shown.width() - 1, 0), c.body);
        EXPECT_EQ(onWhite.pixel(0, shown.height() - 1), c.corner);
    }
}

TEST_F(SharperCopies, ACopyMadeForAnotherPictureIsIgnoredAndTheFileIsScaledSmoothly) {
    // The operator replaced the picture with one of their own (yellow); the copies beside it
    // still show the old one and must not be drawn.
    WriteCopy(2, qRgb(0, 0, 255), oneX, true);
    WriteOwnPicture();
    toolkit::Picture mark;
    mark.LoadFromFile(QStringLiteral("bmp\\mark.bmp"));
    mark.SetTransparent(true);
    const QImage shown = mark.DrawableImageAt(2.0);
    ASSERT_EQ(shown.size(), QSize(8, 4));
    EXPECT_EQ(shown.pixel(7, 0) | 0xff000000u, kYellow);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            EXPECT_TRUE(qAlpha(p) == 0 || qBlue(p) == 0) << "no key colour blended into " << x << "," << y;
        }
    }
}

TEST(Canvas, LinesLeaveOutTheirEndPointAndKeepThePen) {
    toolkit::Picture picture;
    picture.SetSize(8, 8);
    toolkit::Canvas& canvas = picture.GetCanvas();
    canvas.SetPenColor(QColor(kRed));
    canvas.MoveTo(1, 1);
    canvas.LineTo(5, 1);
    canvas.LineTo(5, 5);
    EXPECT_EQ(Pixel(picture, 1, 1), kRed);
    EXPECT_EQ(Pixel(picture, 4, 1), kRed);
    EXPECT_EQ(Pixel(picture, 5, 1), kRed) << "drawn by the second line";
    EXPECT_EQ(Pixel(picture, 5, 4), kRed);
    EXPECT_EQ(Pixel(picture, 5, 5), kWhite);
}

/** A shown 200 x 100 window, in `colour` if one is given, with a big black "MM" label on its right half. */
struct LabelledWindow {
    explicit LabelledWindow(const QColor& colour = QColor()) {
        form.SetClientSize(200, 100);
        if (colour.isValid()) form.SetColor(colour);
        label.SetBounds(100, 0, 100, 60);
        label.SetFont(toolkit::Font{QStringLiteral("Arial"), 48, true, false, Qt::black});
        label.SetCaption(QStringLiteral("MM"));
        form.Show();
        toolkit.app.ProcessMessages();
    }

    /** The black pixels of `capture` where the label stands. */
    static int BlackUnderTheLabel(const QImage& capture) {
        int black = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 100; x < 200; ++x) black += (capture.pixel(x, y) | 0xff000000u) == qRgb(0, 0, 0);
        return black;
    }

    testing_support::ToolkitHarness toolkit;
    toolkit::Form form{toolkit.app};
    toolkit::Label label{form};
};

TEST(WindowSurface, DirectDrawingAndTheLabelsOverItAppearInACapture) {
    LabelledWindow window;
    toolkit::Form& form = window.form;

    form.WindowCanvas().SetBrushColor(QColor(kRed));
    form.WindowCanvas().FillRect(QRect(0, 0, 200, 100));
    const QImage capture = form.CaptureClient();
    EXPECT_EQ(capture.pixel(10, 80) | 0xff000000u, kRed);
    EXPECT_GT(LabelledWindow::BlackUnderTheLabel(capture), 50) << "the label's text is part of the capture";
}

TEST(WindowSurface, AFormThatHasNotDrawnShowsItsColourAndFirstDrawsAtTheScreensRatio) {
    // A dialog that only holds controls never draws on its window; its surface is made the
    // first time something does, at the ratio the screen has by then.
    const QRgb green = qRgb(0, 160, 0);
    LabelledWindow window{QColor(green)};
    toolkit::Form& form = window.form;

    const QImage shown = form.ClientWidget()->grab().toImage();
    EXPECT_EQ(shown.pixel(10, 80) | 0xff000000u, green);
    const QImage capture = form.CaptureClient();
    EXPECT_EQ(capture.pixel(10, 80) | 0xff000000u, green);
    EXPECT_GT(LabelledWindow::BlackUnderTheLabel(capture), 50)
        << "the label is in the capture of a form that has drawn nothing";

    window.toolkit.app.SetViewScale(2.0);
    toolkit::Canvas& canvas = form.WindowCanvas();
    EXPECT_EQ(canvas.Pixels().size(), QSize(400, 200));
    EXPECT_EQ(canvas.Ratio(), 2.0);
    EXPECT_EQ(canvas.Pixels().pixel(390, 190) | 0xff000000u, green) << "a new surface starts in the form's colour";
    canvas.SetBrushColor(QColor(kRed));
    canvas.FillRect(QRect(0, 0, 50, 50));
    const QImage drawn = form.CaptureClient();
    EXPECT_EQ(drawn.size(), QSize(400, 200));
    EXPECT_EQ(drawn.pixel(20, 20) | 0xff000000u, kRed);
    EXPECT_EQ(drawn.pixel(20, 180) | 0xff000000u, green);
}

TEST(WindowSurface, ARepaintOfPartOfTheWindowRedrawsOnlyThatPart) {
    // The paint handler draws the whole picture; a label changing elsewhere must not wipe
    // what the program drew straight on the window (the flags over the battle area).
    testing_support::ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    form.SetClientSize(200, 100);
    toolkit::Picture backdrop;
    backdrop.SetSize(200, 100);
    form.OnPaint = [&] { form.WindowCanvas().Draw(0, 0, backdrop); };
    toolkit::Label label(form);
    label.SetBounds(120, 40, 60, 20);
    label.SetCaption(QStringLiteral("A"));
    form.Show();
    toolkit.app.ProcessMessages();

    form.WindowCanvas().SetBrushColor(QColor(kRed));
    form.WindowCanvas().FillRect(QRect(10, 10, 20, 20));
    label.SetCaption(QStringLiteral("Another caption"));
    toolkit.app.ProcessMessages();
    EXPECT_EQ(form.WindowCanvas().Pixels().pixel(15, 15) | 0xff000000u, kRed);

    // A repaint of everything does bring the handler's picture back over it.
    form.ClientWidget()->repaint();
    EXPECT_EQ(form.WindowCanvas().Pixels().pixel(15, 15) | 0xff000000u, qRgb(255, 255, 255));
}

}  // namespace

TEST_F(SharperCopies, AFileReplacedAfterLoadingLendsNoCopyToThePixelsLoadedBefore) {
    // Loaded as the operator's own yellow picture; then the original, which the copies were
    // drawn for, comes back under the same name before a copy is first wanted.
    WriteCopy(2, qRgb(0, 0, 255), oneX, true);
    WriteOwnPicture();
    toolkit::Picture mark;
    mark.LoadFromFile(QStringLiteral("bmp\\mark.bmp"));
    QFile original(folder.filePath(QStringLiteral("bmp/mark.bmp")));
    ASSERT_TRUE(original.open(QIODevice::WriteOnly));
    original.write(oneX);
    original.close();
    DateLater();

    const QImage shown = mark.DrawableImageAt(2.0);
    ASSERT_EQ(shown.size(), QSize(8, 4));
    EXPECT_EQ(shown.pixel(7, 0) | 0xff000000u, kYellow) << "the copy of the file as it is now was drawn";

    // Loaded afresh, the original finds its copy again.
    toolkit::Picture again;
    again.LoadFromFile(QStringLiteral("bmp\\mark.bmp"));
    EXPECT_EQ(again.DrawableImageAt(2.0).pixel(7, 0) | 0xff000000u, qRgb(0, 0, 255));
}

TEST_F(SharperCopies, AFileKeptDecodedIsDecodedAgainOnceChangedAndGoneIsGone) {
    // A tool making the program anew for each game keeps decoded files; a file changed, replaced
    // or removed in between must still load as it is now.
    WriteCopy(2, qRgb(0, 0, 255), oneX, true);
    toolkit::DecodedPictures decoded(/*keepFiles=*/true);
    toolkit::Picture first;
    first.LoadFromFile(QStringLiteral("bmp\\mark.bmp"), &decoded);
    EXPECT_EQ(first.Image().pixel(3, 0), kRed);

    // Same size: only the time tells.
    WriteOwnPicture();
    DateLater();
    toolkit::Picture second;
    second.LoadFromFile(QStringLiteral("bmp\\mark.bmp"), &decoded);
    EXPECT_EQ(second.Image().pixel(3, 0), kYellow) << "the file as it was before was shown";
    EXPECT_EQ(second.DrawableImageAt(2.0).pixel(7, 0) | 0xff000000u, kYellow)
        << "its sharper copies are still checked against the file";

    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("bmp/mark.bmp"))));
    toolkit::Picture third;
    EXPECT_THROW(third.LoadFromFile(QStringLiteral("bmp\\mark.bmp"), &decoded), toolkit::FileError);
}
