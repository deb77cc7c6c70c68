#include "toolkit/FreedMemory.h"

// Any C library header tells whether this is glibc.
#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__linux__)
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QResource>
#include <QString>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#endif

namespace toolkit {

#if defined(__linux__)
namespace {

struct Span {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

/**
 * The read-only mappings of the program's own file. Pages there are never written, so handing
 * them back loses nothing: the system reads them from the file again if they are ever wanted.
 */
std::vector<Span> ReadOnlyMappingsOfTheProgram() {
    std::vector<Span> mappings;
    const std::string program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
    if (program.empty()) return mappings;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        if (permissions != "r--p" || path != program) continue;
        const std::size_t dash = range.find('-');
        if (dash == std::string::npos) continue;
        mappings.push_back(
            Span{std::stoull(range.substr(0, dash), nullptr, 16), std::stoull(range.substr(dash + 1), nullptr, 16)});
    }
    return mappings;
}

/**
 * The whole pages holding the compiled-in pictures, one span for each mapping they lie in.
 * Reading any of them (a picture's size, its bytes when first drawn) brings its neighbours in
 * with it, and they would stay for the whole run.
 */
std::vector<Span> CompiledInPages() {
    const std::vector<Span> mappings = ReadOnlyMappingsOfTheProgram();
    std::vector<Span> spans(mappings.size(), Span{UINTPTR_MAX, 0});
    QDirIterator files(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QResource resource(files.next());
        if (!resource.isValid() || resource.data() == nullptr || resource.size() <= 0) continue;
        const auto begin = reinterpret_cast<std::uintptr_t>(resource.data());
        const auto end = begin + static_cast<std::uintptr_t>(resource.size());
        for (std::size_t i = 0; i < mappings.size(); ++i) {
            if (begin < mappings[i].begin || end > mappings[i].end) continue;
            spans[i].begin = std::min(spans[i].begin, begin);
            spans[i].end = std::max(spans[i].end, end);
        }
    }
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::vector<Span> pages;
    for (const Span& span : spans) {
        if (page == 0 || span.begin >= span.end) continue;
        // The pages at the ends hold other data too and are left alone. Any read-only data that
        // lies between two sets of pictures goes with them and is read again on its next use.
        const Span inside{(span.begin + page - 1) / page * page, span.end / page * page};
        if (inside.begin < inside.end) pages.push_back(inside);
    }
    return pages;
}

}  // namespace
#endif

void ForgetCompiledInBytes() {
#if defined(__linux__)
    static const std::vector<Span> pages = CompiledInPages();
    for (const Span& span : pages) madvise(reinterpret_cast<void*>(span.begin), span.end - span.begin, MADV_DONTNEED);
#endif
}

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    ForgetCompiledInBytes();
}

}  // namespace toolkit
