/*
 * Runs a batch between file descriptors: blocks of input are cut into lines, each line goes to the
 * batch, and the records and messages it adds are sent on after each block. An unfinished line
 * waits in pending for the next block. The result is 1 when the output cannot be written, 2 when
 * the input cannot be read, and otherwise the batch's own status.
 */
#include "cli/batch_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "cli/joined_text.h"
#include "console/program_message.h"

namespace orbical {

namespace {

// A pipe or a terminal is read by someone waiting: each read's records go out at once. A file
// takes them in large writes.
bool is_waited_on(int fd) {
    struct stat s {};
    // An output that cannot be examined counts as waited on, so a failing write shows at the first
    // records and not after a large buffer has filled.
    if (fstat(fd, &s) != 0) return true;
    return S_ISFIFO(s.st_mode) || S_ISSOCK(s.st_mode) || S_ISCHR(s.st_mode);
}

constexpr std::size_t large_write = 1 << 16;

}  // namespace

// Each text completes a sentence after a colon, and the caller adds the full stop; "elle" is the
// standard input or output.
std::string io_error_text(int error_number) {
    switch (error_number) {
        case EBADF:
            return "elle est fermée";
        case EISDIR:
            return "c'est un dossier";
        case ENOSPC:
            return "plus de place sur le disque";
        case EDQUOT:
            return "quota du disque atteint";
        case EIO:
            return "erreur d'entrée-sortie du périphérique";
        case EACCES:
        case EPERM:
            return "accès refusé";
        case EFBIG:
            return "fichier trop grand";
        default:
            return joined({"erreur système n° ", std::to_string(error_number)});
    }
}

// A write may take only part of the text, so the rest is offered again. On false, errno holds the
// reason, and cannot_write reads it later: nothing that changes errno may come between.
bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

int stream_batch(FiguresBatch& batch, int input_fd, int output_fd, int error_fd,
                 const TextCrossing& crossing) {
    // The default action, whatever the parent left: a reader gone ends the program quietly.
    std::signal(SIGPIPE, SIG_DFL);
    const bool waited_on = is_waited_on(output_fd);
    std::string out, errors, pending;
    const auto tell = [&](std::string_view message) {
        write_all(error_fd, crossing.to_locale(program_message(joined({message, ".\n"}))));
    };
    const auto send = [&](bool all) {
        // Messages go out before the records of the same block, and a failure to write them is not
        // reported.
        if (!errors.empty()) {
            write_all(error_fd, crossing.to_locale(errors));
            errors.clear();
        }
        // For a file, 40000 bytes of records stay here and report success; once later blocks bring
        // them to 65536 or more, they go out together.
        if (out.empty() || (!all && !waited_on && out.size() < large_write)) return true;
        const bool sent = write_all(output_fd, crossing.to_output(out));
        out.clear();
        return sent;
    };
    const auto cannot_write = [&] {
        tell(joined({"impossible d'écrire la sortie standard : ", io_error_text(errno)}));
        return 1;
    };
    const auto take = [&](std::string_view line) {
        batch.take_line(crossing.from_locale(line), out, errors);
    };
    char buffer[1 << 16];
    while (true) {
        const ssize_t n = ::read(input_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, because the writes in send may change errno before the message is made.
            const int error_number = errno;
            // Records of the lines already taken still go out; the unfinished line in pending does
            // not become one.
            batch.end(out);
            if (!send(true)) return cannot_write();
            tell(joined({"impossible de lire l'entrée standard : ", io_error_text(error_number)}));
            return 2;
        }
        if (n == 0) break;
        std::string_view chunk(buffer, static_cast<std::size_t>(n));
        // A line that lies whole in the block is taken without passing through pending. With
        // blocks "a\nb" and "c\n", "a" is taken directly, "b" waits, and "bc" is taken next.
        for (std::size_t end; (end = chunk.find('\n')) != std::string_view::npos;) {
            if (pending.empty()) {
                take(chunk.substr(0, end));
            } else {
                pending.append(chunk.substr(0, end));
                take(pending);
                pending.clear();
            }
            chunk.remove_prefix(end + 1);
        }
        pending.append(chunk);
        if (!send(false)) return cannot_write();
        // Asked once per block, so take_line may still receive the block's later lines, and the
        // pending one, after the batch has stopped.
        if (batch.stopped()) break;
    }
    // A last line without a newline counts too; input ending in a newline adds no empty line.
    if (!pending.empty()) take(pending);
    batch.end(out);
    if (!send(true)) return cannot_write();
    return batch.status();
}

}  // namespace orbical
