// The spell worker: Hunspell and the system's dictionaries, answering the
// program's requests (../SpellJobs.h) one after another until its standard
// input ends. Whatever a word does to Hunspell ends here: a crash, the
// memory or the time used up ends this process, which the program starts
// again for the next request, leaving out the word that did it.
#include "frames/spell/SpellJobs.h"
#include "frames/worker/RecordInput.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace Orvane;
using namespace Orvane::Spell;

namespace {

// Words whose answer is kept, for each dictionary: a page repeats its
// words, and Hunspell's answer costs far more than a look-up.
constexpr size_t KnownLimit = 1 << 18;

TSpellProgress* Progress = nullptr;
TSpellProgress Unshared{};

// Said before each call into Hunspell, for the program to find after a
// crash.
void At(int32_t Request, int32_t Word)
{
    Progress->Request = Request;
    Progress->Word = Word;
}

// Standard input, a record at a time; the program's end is its end.
class TInput : public TRecordInput {
public:
    TInput() : TRecordInput(SpellExitInput) {}
    uint32_t Count() { return TRecordInput::Count(SpellCountLimit); }
    std::vector<std::string> Words()
    {
        std::vector<std::string> W(Count());
        for (std::string& T : W) Text(T, SpellWordLimit);
        return W;
    }
};

void Write(const std::string& Out)
{
    size_t Done = 0;
    while (Done < Out.size()) {
        const ssize_t N = ::write(STDOUT_FILENO, Out.data() + Done, Out.size() - Done);
        if (N < 0 && errno == EINTR) continue;
        // The program no longer listens: nothing more to do.
        if (N <= 0) ::_exit(1);
        Done += size_t(N);
    }
}

std::string Lower(std::string S)
{
    for (char& C : S)
        if (C >= 'A' && C <= 'Z') C = char(C - 'A' + 'a');
    return S;
}

std::string Upper(std::string S)
{
    for (char& C : S)
        if (C >= 'a' && C <= 'z') C = char(C - 'a' + 'A');
    return S;
}

// A language's name as a page or the desktop gives it: letters, digits,
// '-' and '_', nothing that could be part of a path.
bool LanguageName(const std::string& S)
{
    return !S.empty() && S.size() <= SpellLanguageLimit && std::all_of(S.begin(), S.end(), [](char C) {
        return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '-' || C == '_';
    });
}

// "fr-ca" as language and region: "fr", "CA".
void SplitLanguage(const std::string& Tag, std::string& Language, std::string& Region)
{
    const size_t Dash = Tag.find_first_of("-_");
    Language = Lower(Tag.substr(0, Dash));
    Region.clear();
    if (Dash != std::string::npos) {
        const std::string Rest = Tag.substr(Dash + 1);
        Region = Upper(Rest.substr(0, Rest.find_first_of("-_")));
    }
}

// A conversion between UTF-8 and a dictionary's encoding.
class TConvert {
public:
    TConvert(const char* To, const char* From) : FCd(::iconv_open(To, From)) {}
    ~TConvert()
    {
        if (Valid()) ::iconv_close(FCd);
    }
    TConvert(const TConvert&) = delete;
    TConvert& operator=(const TConvert&) = delete;
    bool Valid() const { return FCd != reinterpret_cast<iconv_t>(-1); }
    // False where the text cannot be converted.
    bool operator()(const std::string& In, std::string& Out) const
    {
        Out.assign(In.size() * 4 + 8, '\0');
        char* InP = const_cast<char*>(In.data());
        size_t InLeft = In.size();
        char* OutP = Out.data();
        size_t OutLeft = Out.size();
        ::iconv(FCd, nullptr, nullptr, nullptr, nullptr);
        if (::iconv(FCd, &InP, &InLeft, &OutP, &OutLeft) == size_t(-1) ||
            ::iconv(FCd, nullptr, nullptr, &OutP, &OutLeft) == size_t(-1))
            return false;
        Out.resize(Out.size() - OutLeft);
        return true;
    }

private:
    iconv_t FCd;
};

// A loaded dictionary, in the encoding its affix file declares.
struct TDictionary {
    std::unique_ptr<Hunspell> Speller;
    bool Utf8 = true;
    std::unique_ptr<TConvert> Encode, Decode;
    std::unordered_map<std::string, bool> Known;
    // The words given to Hunspell: its remove() forbids a word, which only
    // those it did not know before may be.
    std::unordered_set<std::string> Added;

    // Word in the dictionary's encoding; false where it cannot hold it.
    bool Encoded(const std::string& Word, std::string& Out) const
    {
        if (Utf8) {
            Out = Word;
            return true;
        }
        return (*Encode)(Word, Out);
    }
    std::string Utf8Of(const std::string& S) const
    {
        std::string Out;
        if (Utf8 || !(*Decode)(S, Out)) return Utf8 ? S : std::string();
        return Out;
    }
    bool Spell(const std::string& Word)
    {
        const auto Found = Known.find(Word);
        if (Found != Known.end()) return Found->second;
        std::string W;
        const bool Right = Encoded(Word, W) && Speller->spell(W);
        if (Known.size() >= KnownLimit) Known.clear();
        Known.emplace(Word, Right);
        return Right;
    }
    void Add(const std::string& Word)
    {
        std::string W;
        if (Encoded(Word, W) && !Speller->spell(W)) {
            Speller->add(W);
            Added.insert(Word);
        }
        Known.clear();
    }
    void Remove(const std::string& Word)
    {
        std::string W;
        if (Added.erase(Word) && Encoded(Word, W)) Speller->remove(W);
        Known.clear();
    }
};

// The folders dictionaries are looked for in: those DICPATH names (as
// Hunspell's own program takes it), else the system's.
std::vector<std::string> DictionaryFolders()
{
    std::vector<std::string> Folders;
    const char* Path = std::getenv("DICPATH");
    if (Path && *Path) {
        std::string P = Path;
        for (size_t From = 0; From <= P.size();) {
            const size_t Colon = std::min(P.find(':', From), P.size());
            if (Colon > From) Folders.push_back(P.substr(From, Colon - From));
            From = Colon + 1;
        }
        return Folders;
    }
    return {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"};
}

bool Readable(const std::string& Path)
{
    return ::access(Path.c_str(), R_OK) == 0;
}

class TSpeller {
public:
    std::string Desktop = "en_US";
    std::unordered_set<std::string> Accepted;

    // The dictionary for a language as the page names it ("" for the
    // desktop's): its own region's, the desktop's of the same language, the
    // language's home country's (fr_FR) or en_US, the language's alone,
    // then any of the language. Only a dictionary found in the folders is
    // ever opened.
    TDictionary* For(const std::string& PageLanguage)
    {
        const auto Have = FByLanguage.find(PageLanguage);
        if (Have != FByLanguage.end()) return Have->second;
        List();
        TDictionary* Found = nullptr;
        const std::string& Tag = PageLanguage.empty() ? Desktop : PageLanguage;
        if (LanguageName(Tag)) {
            std::string Language, Region, DesktopLanguage, DesktopRegion;
            SplitLanguage(Tag, Language, Region);
            SplitLanguage(Desktop, DesktopLanguage, DesktopRegion);
            std::vector<std::string> Names;
            if (!Region.empty()) Names.push_back(Language + "_" + Region);
            if (DesktopLanguage == Language && !DesktopRegion.empty()) Names.push_back(Language + "_" + DesktopRegion);
            Names.push_back(Language == "en" ? std::string("en_US") : Language + "_" + Upper(Language));
            Names.push_back(Language);
            for (const auto& [Name, Folder] : FAvailable)
                if (Name.rfind(Language + "_", 0) == 0) Names.push_back(Name);
            for (const std::string& Name : Names) {
                if (Language.empty() || !FAvailable.count(Name)) continue;
                Found = Load(Name);
                if (Found) break;
            }
        }
        FByLanguage.emplace(PageLanguage, Found);
        return Found;
    }
    void Accept(const std::string& Word)
    {
        Accepted.insert(Word);
        for (auto& [Name, D] : FLoaded) D->Add(Word);
    }
    void Unaccept(const std::string& Word)
    {
        Accepted.erase(Word);
        for (auto& [Name, D] : FLoaded) D->Remove(Word);
    }

private:
    bool FListed = false;
    std::map<std::string, std::string> FAvailable; // name: its folder, the first
    std::map<std::string, std::unique_ptr<TDictionary>> FLoaded;
    std::map<std::string, TDictionary*> FByLanguage; // null: none

    void List()
    {
        if (FListed) return;
        FListed = true;
        for (const std::string& F : DictionaryFolders()) {
            DIR* D = ::opendir(F.c_str());
            if (!D) continue;
            while (const dirent* E = ::readdir(D)) {
                const std::string File = E->d_name;
                if (File.size() <= 4 || File.compare(File.size() - 4, 4, ".dic") != 0) continue;
                const std::string Name = File.substr(0, File.size() - 4);
                if (!LanguageName(Name) || FAvailable.count(Name)) continue;
                if (Readable(F + "/" + File) && Readable(F + "/" + Name + ".aff")) FAvailable.emplace(Name, F);
            }
            ::closedir(D);
        }
    }

    TDictionary* Load(const std::string& Name)
    {
        const auto Have = FLoaded.find(Name);
        if (Have != FLoaded.end()) return Have->second.get();
        const std::string Base = FAvailable.at(Name) + "/" + Name;
        auto D = std::make_unique<TDictionary>();
        D->Speller = std::make_unique<Hunspell>((Base + ".aff").c_str(), (Base + ".dic").c_str());
        const std::string Encoding = Lower(D->Speller->get_dict_encoding());
        D->Utf8 = Encoding == "utf-8" || Encoding == "utf8";
        if (!D->Utf8) {
            // Hunspell's names for Windows' code pages are not iconv's.
            std::string Named = D->Speller->get_dict_encoding();
            if (Encoding.rfind("microsoft-cp", 0) == 0) Named = "CP" + Encoding.substr(12);
            D->Encode = std::make_unique<TConvert>(Named.c_str(), "UTF-8");
            D->Decode = std::make_unique<TConvert>("UTF-8", Named.c_str());
            // An encoding iconv cannot convert: its ASCII words still serve.
            if (!D->Encode->Valid() || !D->Decode->Valid()) {
                D->Encode = std::make_unique<TConvert>("ISO-8859-1", "UTF-8");
                D->Decode = std::make_unique<TConvert>("UTF-8", "ISO-8859-1");
            }
        }
        for (const std::string& W : Accepted) D->Add(W);
        return (FLoaded[Name] = std::move(D)).get();
    }
};

bool Number(const char* S, unsigned long long& N)
{
    if (!S || *S < '0' || *S > '9') return false;
    char* End = nullptr;
    errno = 0;
    N = std::strtoull(S, &End, 10);
    return errno == 0 && *End == '\0';
}

void Limit(int Resource, rlim_t Soft, rlim_t Hard)
{
    const struct rlimit L {
        Soft, Hard
    };
    ::setrlimit(Resource, &L);
}

// The CPU time the process has used, in whole seconds rounded up.
rlim_t CpuUsed()
{
    struct rusage U {};
    ::getrusage(RUSAGE_SELF, &U);
    return rlim_t(U.ru_utime.tv_sec + U.ru_stime.tv_sec + 2);
}

// A request's time, as this process's CPU: past it, SIGXCPU ends the
// process. The program's clock is the last word.
void TimeLimit(int32_t LimitMs)
{
    if (LimitMs > 0) Limit(RLIMIT_CPU, CpuUsed() + rlim_t((LimitMs + 999) / 1000), RLIM_INFINITY);
}

[[noreturn]] void OutOfMemory()
{
    ::_exit(SpellExitMemory);
}

void Check(TSpeller& Speller, TInput& In, int32_t Id, std::string& Out)
{
    TimeLimit(In.Number());
    std::vector<std::string> Languages(In.Count());
    for (std::string& L : Languages) In.Text(L, SpellLanguageLimit);
    std::vector<TDictionary*> Dictionaries(Languages.size(), nullptr);
    std::vector<char> Looked(Languages.size(), 0);
    std::vector<int32_t> Wrong, Missing;
    const uint32_t Count = In.Count();
    std::string Word;
    for (uint32_t I = 0; I < Count; ++I) {
        const auto L = static_cast<uint32_t>(In.Number());
        In.Text(Word, SpellWordLimit);
        if (L >= Languages.size()) ::_exit(SpellExitInput);
        if (!Looked[L]) {
            // A dictionary that fails to load is no word's fault.
            At(Id, -1);
            Looked[L] = 1;
            Dictionaries[L] = Speller.For(Languages[L]);
            if (!Dictionaries[L]) Missing.push_back(int32_t(L));
        }
        if (!Dictionaries[L] || Speller.Accepted.count(Word)) continue;
        At(Id, int32_t(I));
        if (!Dictionaries[L]->Spell(Word)) Wrong.push_back(int32_t(I));
    }
    Out += SpellChecked;
    PutNumber(Out, Id);
    PutNumber(Out, int32_t(Wrong.size()));
    for (const int32_t W : Wrong) PutNumber(Out, W);
    PutNumber(Out, int32_t(Missing.size()));
    for (const int32_t M : Missing) PutNumber(Out, M);
}

void Suggest(TSpeller& Speller, TInput& In, int32_t Id, std::string& Out)
{
    TimeLimit(In.Number());
    std::string Language, Word;
    In.Text(Language, SpellLanguageLimit);
    In.Text(Word, SpellWordLimit);
    std::vector<std::string> Words;
    At(Id, -1);
    if (TDictionary* D = Speller.For(Language)) {
        At(Id, 0);
        std::string W;
        if (D->Encoded(Word, W))
            for (const std::string& Found : D->Speller->suggest(W)) {
                if (Words.size() >= SpellMaxSuggestions) break;
                std::string U = D->Utf8Of(Found);
                if (!U.empty() && U.size() <= SpellWordLimit) Words.push_back(std::move(U));
            }
    }
    Out += SpellSuggestions;
    PutNumber(Out, Id);
    PutNumber(Out, int32_t(Words.size()));
    for (const std::string& W : Words) PutText(Out, W.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    unsigned long long Memory = 0;
    if (argc != 2 || !Number(argv[1], Memory)) return SpellExitUsage;
    // The program gone, its requests are of no use. A crash leaves no core
    // file of a page's words behind.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Limit(RLIMIT_CORE, 0, 0);
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer maps terabytes of shadow memory: no address space
    // limit can hold under it.
    if (Memory) Limit(RLIMIT_AS, Memory, Memory);
#endif
    std::set_new_handler(OutOfMemory);
    // Only the program's memory for it, a file in memory: never a file some
    // other starter left open as descriptor 3.
    struct stat Info {};
    void* Shared = MAP_FAILED;
    if (::fcntl(SpellProgressFd, F_GET_SEALS) >= 0 && ::fstat(SpellProgressFd, &Info) == 0 &&
        size_t(Info.st_size) >= sizeof(TSpellProgress))
        Shared = ::mmap(nullptr, sizeof(TSpellProgress), PROT_READ | PROT_WRITE, MAP_SHARED, SpellProgressFd, 0);
    Progress = Shared == MAP_FAILED ? &Unshared : static_cast<TSpellProgress*>(Shared);

    TSpeller Speller;
    TInput In;
    std::string Out;
    char Kind = 0;
    while (In.Kind(Kind)) {
        const int32_t Id = In.Number();
        Out.clear();
        switch (Kind) {
        case SpellHello: {
            std::string Desktop;
            In.Text(Desktop, SpellLanguageLimit);
            if (LanguageName(Desktop)) Speller.Desktop = Desktop;
            const std::vector<std::string> Words = In.Words();
            for (size_t I = 0; I < Words.size(); ++I) {
                At(Id, int32_t(I));
                Speller.Accept(Words[I]);
            }
            Out += SpellDone;
            PutNumber(Out, Id);
            break;
        }
        case SpellAccept:
        case SpellUnaccept: {
            const std::vector<std::string> Words = In.Words();
            for (size_t I = 0; I < Words.size(); ++I) {
                At(Id, int32_t(I));
                if (Kind == SpellAccept)
                    Speller.Accept(Words[I]);
                else
                    Speller.Unaccept(Words[I]);
            }
            Out += SpellDone;
            PutNumber(Out, Id);
            break;
        }
        case SpellCheck:
            Check(Speller, In, Id, Out);
            break;
        case SpellSuggest:
            Suggest(Speller, In, Id, Out);
            break;
        default:
            return SpellExitInput;
        }
        At(0, -1);
        Limit(RLIMIT_CPU, RLIM_INFINITY, RLIM_INFINITY);
        Write(Out);
    }
    return 0;
}
