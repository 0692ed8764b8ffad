// Reading a document and writing it back, for any bytes: the text read has
// only CR LF line breaks, equals a plain byte-by-byte normalisation written
// here on its own, comes out the same in whatever pieces the normaliser is
// fed, and a save writes it back byte for byte.
#include "files/DocFile.h"
#include "files/Errors.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>

using namespace Orvane;

namespace {

// Turns each CR LF, lone CR or lone LF into one CR LF, in a single pass: "a\rb\n\r\n" gives
// "a\r\nb\r\n\r\n".
std::string Reference(const std::string& In)
{
    std::string Out;
    for (size_t I = 0; I < In.size(); ++I) {
        if (In[I] == '\r') {
            Out += "\r\n";
            // The LF of a pair is skipped here; left in, it would count as a second break.
            if (I + 1 < In.size() && In[I + 1] == '\n') ++I;
        } else if (In[I] == '\n') {
            Out += "\r\n";
        } else {
            Out += In[I];
        }
    }
    return Out;
}

// Looks both ways: each CR needs an LF after it and each LF a CR before it, so a CR at the end or
// an LF at the start fails.
bool OnlyCrLf(const std::string& S)
{
    for (size_t I = 0; I < S.size(); ++I) {
        if (S[I] == '\r' && (I + 1 == S.size() || S[I + 1] != '\n')) return false;
        if (S[I] == '\n' && (I == 0 || S[I - 1] != '\r')) return false;
    }
    return true;
}

// Aborting is what makes the fuzzer keep the input as a crash.
[[noreturn]] void Fault(const char* What)
{
    std::fprintf(stderr, "fault: %s\n", What);
    std::abort();
}

struct TStringSink : TTextSink {
    std::string Text;
    void Reserve(size_t Bytes) override { Text.reserve(Bytes); }
    void Append(const char* Data, size_t Count) override { Text.append(Data, Count); }
};

std::string Fed(const std::string& In, std::minstd_rand& Rng, bool OneByOne)
{
    TLineBreakNormaliser N;
    std::string Out;
    size_t At = 0;
    while (At < In.size()) {
        // At least 1 and at most the bytes left, so the loop always ends.
        size_t Piece = OneByOne ? 1 : 1 + Rng() % (In.size() - At);
        // A single break byte can grow to two, hence twice the room; the resize then cuts the
        // buffer to the count Feed returns.
        std::string Buf(2 * Piece, '\0');
        Buf.resize(N.Feed(In.data() + At, Piece, Buf.data()));
        Out += Buf;
        At += Piece;
    }
    char Last[1];
    // Comes once, after the last piece, for what the normaliser may still hold. Finish fills Last
    // before append reads it, as its count is an argument.
    Out.append(Last, N.Finish(Last));
    return Out;
}

std::string Folder;

void PutBytes(const std::string& Path, const std::string& Bytes)
{
    // Truncated, or the tail of a longer earlier input would stay in the file.
    int Fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (Fd < 0 || ::write(Fd, Bytes.data(), Bytes.size()) != ssize_t(Bytes.size()) || ::close(Fd) != 0)
        Fault("cannot write the input file");
}

std::string GetBytes(const std::string& Path)
{
    std::string S;
    int Fd = ::open(Path.c_str(), O_RDONLY);
    char Buf[65536];
    ssize_t N;
    while ((N = ::read(Fd, Buf, sizeof Buf)) > 0) S.append(Buf, size_t(N));
    ::close(Fd);
    return S;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The folder for the files: given by the runner (which removes it), or
    // one of our own, in memory where possible: every save syncs.
    if (const char* Given = std::getenv("FUZZ_DOCFILE_DIR")) {
        Folder = Given;
        return 0;
    }
    char Template[] = "/dev/shm/fuzz_DocFile-XXXXXX";
    char Fallback[] = "/tmp/fuzz_DocFile-XXXXXX";
    const char* Dir = ::mkdtemp(Template);
    if (!Dir) Dir = ::mkdtemp(Fallback);
    if (!Dir) Fault("no folder for the files");
    // mkdtemp returns a pointer into the local array, so the name is copied before that goes.
    Folder = Dir;
    std::atexit([] {
        ::unlink((Folder + "/in.htm").c_str());
        ::unlink((Folder + "/out.htm").c_str());
        ::rmdir(Folder.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string In(reinterpret_cast<const char*>(Data), Size);
    const std::string Want = Reference(In);
    if (!OnlyCrLf(Want)) Fault("the reference itself is wrong");

    if (NormaliseLineBreaks(In) != Want) Fault("NormaliseLineBreaks differs from the reference");
    // Seeded from the input, so the same input is cut into the same pieces when it is replayed.
    std::minstd_rand Rng(uint32_t(std::hash<std::string>{}(In)));
    if (Fed(In, Rng, false) != Want) Fault("pieces of random size give another text");
    if (Fed(In, Rng, true) != Want) Fault("pieces of one byte give another text");

    const std::string InFile = Folder + "/in.htm", OutFile = Folder + "/out.htm";
    PutBytes(InFile, In);
    TStringSink Read;
    ReadDocumentFile(InFile, Want.size(), Read);
    if (Read.Text != Want) Fault("the file read differs from the reference");
    // The capacity counts the text after normalising: an input of one LF needs 2 bytes and must be
    // refused at 1. An empty text is left out, as its size less one would wrap round.
    if (!Want.empty()) {
        bool Refused = false;
        try {
            TStringSink Short;
            ReadDocumentFile(InFile, Want.size() - 1, Short);
        } catch (const EOutOfResources&) {
            Refused = true;
        }
        if (!Refused) Fault("a text one byte past the capacity was taken");
    }

    WriteDocumentFile(OutFile, Read.Text.data(), Read.Text.size());
    if (GetBytes(OutFile) != Read.Text) Fault("the save is not byte for byte");
    TStringSink Again;
    ReadDocumentFile(OutFile, Want.size(), Again);
    if (Again.Text != Want) Fault("reading the saved file changes it");
    return 0;
}
