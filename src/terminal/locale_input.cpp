/*
 * Each call joins new bytes to those left over from the last one, converts them through iconv in
 * pieces of up to 256 bytes, and keeps an unfinished tail. Without a converter the input view is
 * handed straight back.
 */
#include "terminal/locale_input.h"

#include <cerrno>

namespace orbical {

LocaleInput::LocaleInput(const char* codeset) {
    const iconv_t cd = iconv_open("UTF-8", codeset);
    if (cd != reinterpret_cast<iconv_t>(-1)) converter_.reset(cd);
}

std::size_t convert_with(iconv_t cd, std::string_view bytes, std::string& out,
                         const std::function<void(char)>& bad) {
    std::string in(bytes);
    char* in_at = in.data();
    std::size_t in_left = in.size();
    while (in_left > 0) {
        char buffer[256];
        char* out_at = buffer;
        std::size_t out_left = sizeof buffer;
        const std::size_t done = iconv(cd, &in_at, &in_left, &out_at, &out_left);
        out.append(buffer, static_cast<std::size_t>(out_at - buffer));
        if (done != static_cast<std::size_t>(-1) || errno == EINVAL) break;  // EINVAL: cut
        // A full buffer (E2BIG) matches neither test: the loop goes round with the buffer empty
        // and in_at already advanced.
        if (errno == EILSEQ) {
            bad(*in_at++);
            --in_left;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return in_left;
}

std::string_view LocaleInput::to_utf8(std::string_view bytes) {
    if (!converter_) return bytes;
    held_.append(bytes);
    text_.clear();
    const std::size_t cut =
        convert_with(static_cast<iconv_t>(converter_.get()), held_, text_, [](char) {});
    // With 5 bytes held and 1 cut, the first 4 go.
    held_.erase(0, held_.size() - cut);
    return text_;
}

}  // namespace orbical
