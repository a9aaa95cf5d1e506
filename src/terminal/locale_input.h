// What is typed in a multi-byte character set other than UTF-8 (EUC-JP, EUC-KR, GB18030,
// Big5), as UTF-8 for the key decoder: each character whole, never its bytes one by one, since
// the second byte of a Big5 or GB18030 character can be an ASCII letter or digit. A byte that
// begins no character of the set is dropped; a character cut between two reads is held until
// the rest comes. No I/O: the conversion tables are the C library's.
#pragma once

#include <iconv.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orbical {

// Converts the bytes with cd as far as they go, appending to out; each byte that begins no
// character is handed to bad (which may append something in its place). Returns how many
// bytes at the end are the start of a character cut short.
std::size_t convert_with(iconv_t cd, std::string_view bytes, std::string& out,
                         const std::function<void(char)>& bad);

class LocaleInput {
public:
    // Passes bytes as they are: UTF-8, or a single-byte set, which the decoder reads itself.
    LocaleInput() = default;
    // Reads the set as iconv names it (nl_langinfo(CODESET)); passes bytes as they are when
    // the C library does not know it.
    explicit LocaleInput(const char* codeset);

    // Whether the bytes are converted at all.
    bool converts() const { return converter_ != nullptr; }
    // The characters the bytes complete, in UTF-8; valid until the next call.
    std::string_view to_utf8(std::string_view bytes);

private:
    struct Close {
        void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
    };
    std::unique_ptr<void, Close> converter_;
    std::string held_;  // the start of a character cut by the end of a read
    std::string text_;
};

}  // namespace orbical
