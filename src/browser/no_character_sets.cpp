// The page is always UTF-8, so it converts no character set: these stand in for the C
// library's iconv, whose tables for every legacy set would otherwise more than double the
// page's download. Every caller takes a conversion that does not open as "keep UTF-8".
#include <iconv.h>

#include <cerrno>
#include <cstddef>

extern "C" {

iconv_t iconv_open(const char*, const char*) {
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(-1);
}

std::size_t iconv(iconv_t, char**, std::size_t*, char**, std::size_t*) {
    errno = EBADF;
    return static_cast<std::size_t>(-1);
}

int iconv_close(iconv_t) {
    return 0;
}
}
