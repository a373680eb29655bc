// Opens a file the way another program would and keeps it open until stdin closes.
// Usage: lockholder PATH input|output|append default|shared|lockread|lockwrite|lockreadwrite
#include "vberror.h"
#include "vbfiles.h"

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

// Checks the three arguments, opens PATH through VbFile with the given mode and share, then holds
// the file open until the parent closes stdin.
int main(int argc, char** argv)
{
    const std::map<std::string, vb::OpenMode> modes = {
        {"input", vb::OpenMode::Input}, {"output", vb::OpenMode::Output},
        {"append", vb::OpenMode::Append}};
    const std::map<std::string, vb::Share> shares = {
        {"default", vb::Share::Default}, {"shared", vb::Share::Shared},
        {"lockread", vb::Share::LockRead}, {"lockwrite", vb::Share::LockWrite},
        {"lockreadwrite", vb::Share::LockReadWrite}};
    // Exit code 2 means bad usage, and 1 with "error N" means the open was refused, so the parent
    // can tell both apart from a held file.
    if (argc != 4 || !modes.count(argv[2]) || !shares.count(argv[3])) {
        std::fprintf(stderr, "usage: lockholder PATH MODE SHARE\n");
        return 2;
    }
    vb::VbFile file;
    try {
        file.Open(QString::fromLocal8Bit(argv[1]), modes.at(argv[2]), shares.at(argv[3]));
    } catch (const vb::VbError& e) {
        std::printf("error %d\n", e.Number());
        return 1;
    }
    std::printf("ready\n");
    // Flushed at once: stdout is a pipe to the parent, which waits for this line before it tries
    // its own open.
    std::fflush(stdout);
    char c;
    // read returns 0 once the parent closes its write channel, or -1 on an error; either ends the
    // loop, and the file is held open while the loop runs.
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return 0;
}
