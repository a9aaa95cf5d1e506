#include "terminal/locale_input.h"

#include <cerrno>

namespace orbical {

LocaleInput::LocaleInput(const char* codeset) {
    const iconv_t cd = iconv_open("UTF-8", codeset);
    if (cd != reinterpret_cast<iconv_t>(-1)) converter_.reset(cd);
}

std::string_view LocaleInput::to_utf8(std::string_view bytes) {
    if (!converter_) return bytes;
    const auto cd = static_cast<iconv_t>(converter_.get());
    held_.append(bytes);
    text_.clear();
    char* in = held_.data();
    std::size_t in_left = held_.size();
    while (in_left > 0) {
        char buffer[256];
        char* out = buffer;
        std::size_t out_left = sizeof buffer;
        const std::size_t done = iconv(cd, &in, &in_left, &out, &out_left);
        text_.append(buffer, static_cast<std::size_t>(out - buffer));
        if (done != static_cast<std::size_t>(-1) || errno == EINVAL) break;  // EINVAL: cut
        if (errno == EILSEQ) {
            ++in;  // a byte that begins no character here
            --in_left;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    held_.erase(0, held_.size() - in_left);
    return text_;
}

}  // namespace orbical
