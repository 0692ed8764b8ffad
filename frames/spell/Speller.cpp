#include "frames/spell/Speller.h"

#include <hunspell/hunspell.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTimer>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace Orvane::Spell {

namespace {

// A list larger than this is no list of words a person made.
constexpr qint64 PersonalListLimit = 16 << 20;
// Words whose answer is kept, for each dictionary: a page repeats its
// words, and Hunspell's answer costs far more than a look-up.
constexpr size_t KnownLimit = 1 << 18;
constexpr size_t MaxSuggestions = 5;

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

// "fr-ca" as language and region: "fr", "CA".
void SplitLanguage(const std::string& Tag, std::string& Language, std::string& Region)
{
    const size_t Dash = Tag.find_first_of("-_");
    Language = Lower(Tag.substr(0, Dash));
    Region.clear();
    if (Dash != std::string::npos) {
        const std::string Rest = Tag.substr(Dash + 1);
        const size_t Next = Rest.find_first_of("-_");
        Region = Upper(Rest.substr(0, Next));
    }
}

} // namespace

// A loaded dictionary, in the encoding its affix file declares.
struct TDictionary {
    std::unique_ptr<Hunspell> Speller;
    bool Utf8 = true;
    std::unique_ptr<QStringEncoder> Encode;
    std::unique_ptr<QStringDecoder> Decode;
    std::unordered_map<std::string, bool> Known;

    // Word in the dictionary's encoding; false where it cannot hold it.
    bool Encoded(const std::string& Word, std::string& Out) const
    {
        if (Utf8) {
            Out = Word;
            return true;
        }
        const QByteArray B = (*Encode)(QString::fromUtf8(Word.data(), qsizetype(Word.size())));
        if (Encode->hasError()) return false;
        Out.assign(B.constData(), size_t(B.size()));
        return true;
    }
    std::string Utf8Of(const std::string& S) const
    {
        if (Utf8) return S;
        return QString(Decode->decode(QByteArrayView(S.data(), qsizetype(S.size())))).toStdString();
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
    // The words given to Hunspell: its remove() forbids a word, which
    // only those it did not know before may be.
    std::unordered_set<std::string> Added;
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

// What the speller's thread owns.
struct TSpeller::TState {
    std::string Desktop; // "en_GB"
    std::vector<std::string> Folders;
    bool Listed = false;
    std::vector<std::string> Available; // dictionary names, sorted
    std::map<std::string, std::unique_ptr<TDictionary>> Loaded;
    std::map<std::string, TDictionary*> ByLanguage; // null: none
    std::unordered_set<std::string> Accepted;       // personal and ignored

    void List()
    {
        if (Listed) return;
        Listed = true;
        for (const std::string& F : Folders) {
            const QDir D(QString::fromStdString(F));
            for (const QString& Dic : D.entryList({QStringLiteral("*.dic")}, QDir::Files | QDir::Readable)) {
                const QString Name = Dic.chopped(4);
                if (D.exists(Name + QStringLiteral(".aff"))) Available.push_back(Name.toStdString());
            }
        }
        std::sort(Available.begin(), Available.end());
        Available.erase(std::unique(Available.begin(), Available.end()), Available.end());
    }

    // The dictionary for a language as the page names it ("" for the
    // desktop's): its own region's, the desktop's of the same language,
    // the language's home country's (fr_FR) or en_US, the language's
    // alone, then any of the language.
    TDictionary* For(const std::string& PageLanguage)
    {
        const auto Known = ByLanguage.find(PageLanguage);
        if (Known != ByLanguage.end()) return Known->second;
        List();
        std::string Language, Region, DesktopLanguage, DesktopRegion;
        SplitLanguage(PageLanguage.empty() ? Desktop : PageLanguage, Language, Region);
        SplitLanguage(Desktop, DesktopLanguage, DesktopRegion);
        std::vector<std::string> Names;
        if (!Region.empty()) Names.push_back(Language + "_" + Region);
        if (DesktopLanguage == Language && !DesktopRegion.empty()) Names.push_back(Language + "_" + DesktopRegion);
        Names.push_back(Language == "en" ? std::string("en_US") : Language + "_" + Upper(Language));
        Names.push_back(Language);
        for (const std::string& A : Available)
            if (A.rfind(Language + "_", 0) == 0) Names.push_back(A);
        TDictionary* Found = nullptr;
        for (const std::string& Name : Names) {
            if (Language.empty() || !std::binary_search(Available.begin(), Available.end(), Name)) continue;
            Found = Load(Name);
            if (Found) break;
        }
        ByLanguage.emplace(PageLanguage, Found);
        return Found;
    }

    TDictionary* Load(const std::string& Name)
    {
        const auto Have = Loaded.find(Name);
        if (Have != Loaded.end()) return Have->second.get();
        for (const std::string& F : Folders) {
            const std::string Base = F + "/" + Name;
            if (!QFileInfo::exists(QString::fromStdString(Base + ".dic"))) continue;
            auto D = std::make_unique<TDictionary>();
            D->Speller = std::make_unique<Hunspell>((Base + ".aff").c_str(), (Base + ".dic").c_str());
            const std::string Encoding = D->Speller->get_dict_encoding();
            D->Utf8 = Lower(Encoding) == "utf-8" || Lower(Encoding) == "utf8";
            if (!D->Utf8) {
                D->Encode = std::make_unique<QStringEncoder>(Encoding.c_str());
                D->Decode = std::make_unique<QStringDecoder>(Encoding.c_str());
                // An encoding Qt cannot convert: its ASCII words still serve.
                if (!D->Encode->isValid()) D->Encode = std::make_unique<QStringEncoder>(QStringEncoder::Latin1);
                if (!D->Decode->isValid()) D->Decode = std::make_unique<QStringDecoder>(QStringDecoder::Latin1);
            }
            for (const std::string& W : Accepted) D->Add(W);
            return (Loaded[Name] = std::move(D)).get();
        }
        return nullptr;
    }
};

TSpeller& TSpeller::Instance()
{
    static QPointer<TSpeller> One;
    if (!One) One = new TSpeller;
    return *One;
}

TSpeller::TSpeller() : QObject(QCoreApplication::instance()), FState(new TState)
{
    FState->Desktop = QLocale::system().name().toStdString();
    // The "C" locale names no language: English, as its messages are.
    if (FState->Desktop.empty() || FState->Desktop == "C" || FState->Desktop == "POSIX") FState->Desktop = "en_US";
    FState->Folders = DictionaryFolders();
    ReadPersonalList();
    for (const std::string& W : FPersonal) FState->Accepted.insert(W);
    FReread = new QTimer(this);
    FReread->setSingleShot(true);
    FReread->setInterval(100);
    connect(FReread, &QTimer::timeout, this, [this] { ReadPersonalList(); });
    WatchPersonalList();
    FThread = std::thread([this] { Run(); });
}

TSpeller::~TSpeller()
{
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        FStop = true;
        FQueue.clear();
    }
    FWake.notify_all();
    FThread.join();
}

std::vector<std::string> TSpeller::DictionaryFolders()
{
    std::vector<std::string> Folders;
    const QByteArray Path = qgetenv("DICPATH");
    if (!Path.isEmpty()) {
        for (const QByteArray& P : Path.split(':'))
            if (!P.isEmpty()) Folders.push_back(P.toStdString());
        return Folders;
    }
    return {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"};
}

void TSpeller::Post(std::function<void(TState&)> Work)
{
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        FQueue.push_back(std::move(Work));
    }
    FWake.notify_one();
}

void TSpeller::Run()
{
    for (;;) {
        std::function<void(TState&)> Work;
        {
            std::unique_lock<std::mutex> Lock(FMutex);
            FWake.wait(Lock, [this] { return FStop || !FQueue.empty(); });
            if (FStop) return;
            Work = std::move(FQueue.front());
            FQueue.pop_front();
        }
        Work(*FState);
    }
}

void TSpeller::Check(std::shared_ptr<const TCheckJob> Job, QObject* Receiver, std::function<void(TCheckResult)> Done)
{
    // The receiver is looked at only here, on its own thread.
    auto Deliver = [R = QPointer<QObject>(Receiver), Done = std::move(Done)](TCheckResult Result) {
        if (R) Done(std::move(Result));
    };
    Post([this, Job = std::move(Job), Deliver = std::move(Deliver)](TState& S) mutable {
        TCheckResult Result;
        std::vector<TDictionary*> Dictionaries(Job->Languages.size(), nullptr);
        std::vector<bool> Looked(Job->Languages.size(), false);
        for (size_t I = 0; I < Job->Words.size(); ++I) {
            const TPageWord& W = Job->Words[I];
            const auto L = size_t(W.Language);
            if (L >= Dictionaries.size()) continue;
            if (!Looked[L]) {
                Looked[L] = true;
                Dictionaries[L] = S.For(Job->Languages[L]);
                if (!Dictionaries[L]) Result.Missing.push_back(Job->Languages[L]);
            }
            if (!Dictionaries[L] || S.Accepted.count(W.Word)) continue;
            if (!Dictionaries[L]->Spell(W.Word)) Result.Misspelled.push_back(I);
        }
        QMetaObject::invokeMethod(
            this, [Deliver = std::move(Deliver), Result = std::move(Result)]() mutable { Deliver(std::move(Result)); },
            Qt::QueuedConnection);
    });
}

void TSpeller::Suggest(const std::string& Word, const std::string& Language, QObject* Receiver,
                       std::function<void(std::vector<std::string>)> Done)
{
    auto Deliver = [R = QPointer<QObject>(Receiver), Done = std::move(Done)](std::vector<std::string> Words) {
        if (R) Done(std::move(Words));
    };
    Post([this, Word, Language, Deliver = std::move(Deliver)](TState& S) mutable {
        std::vector<std::string> Words;
        if (TDictionary* D = S.For(Language)) {
            std::string W;
            if (D->Encoded(Word, W))
                for (const std::string& Found : D->Speller->suggest(W)) {
                    if (Words.size() >= MaxSuggestions) break;
                    Words.push_back(D->Utf8Of(Found));
                }
        }
        QMetaObject::invokeMethod(
            this, [Deliver = std::move(Deliver), Words = std::move(Words)]() mutable { Deliver(std::move(Words)); },
            Qt::QueuedConnection);
    });
}

void TSpeller::IgnoreWord(const std::string& Word)
{
    Post([Word](TState& S) { S.Accepted.insert(Word); });
    Q_EMIT WordsChange({Word}, false);
}

void TSpeller::AddWord(const std::string& Word)
{
    // Read first: another window or program may have added to it since.
    ReadPersonalList();
    if (!FPersonal.insert(Word).second) return;
    const QString Path = PersonalListPath();
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QSaveFile F(Path);
    if (F.open(QIODevice::WriteOnly)) {
        for (const std::string& W : FPersonal) {
            F.write(W.data(), qint64(W.size()));
            F.write("\n", 1);
        }
        F.commit();
    }
    Post([Word](TState& S) {
        S.Accepted.insert(Word);
        for (auto& [Name, D] : S.Loaded) D->Add(Word);
    });
    WatchPersonalList();
    Q_EMIT WordsChange({Word}, false);
}

QString TSpeller::PersonalListPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orvane/Dictionary.txt");
}

void TSpeller::ReadPersonalList()
{
    std::set<std::string> Words;
    QFile F(PersonalListPath());
    if (F.open(QIODevice::ReadOnly) && F.size() <= PersonalListLimit) {
        for (const QByteArray& Line : F.readAll().split('\n')) {
            const QByteArray W = Line.trimmed();
            if (!W.isEmpty()) Words.insert(W.toStdString());
        }
    }
    std::vector<std::string> Added, Removed;
    std::set_difference(Words.begin(), Words.end(), FPersonal.begin(), FPersonal.end(), std::back_inserter(Added));
    std::set_difference(FPersonal.begin(), FPersonal.end(), Words.begin(), Words.end(), std::back_inserter(Removed));
    FPersonal = std::move(Words);
    if (Added.empty() && Removed.empty()) return;
    if (FThread.joinable())
        Post([Added, Removed](TState& S) {
            for (const std::string& W : Removed) {
                S.Accepted.erase(W);
                for (auto& [Name, D] : S.Loaded) D->Remove(W);
            }
            for (const std::string& W : Added) {
                S.Accepted.insert(W);
                for (auto& [Name, D] : S.Loaded) D->Add(W);
            }
        });
    Q_EMIT WordsChange(Added, !Removed.empty());
}

void TSpeller::WatchPersonalList()
{
    // The folder too: a list written anew (a save by rename) is another
    // file, and a list not there yet may come.
    const QString Path = PersonalListPath();
    const QString Folder = QFileInfo(Path).absolutePath();
    if (!FWatch) {
        FWatch = new QFileSystemWatcher(this);
        connect(FWatch, &QFileSystemWatcher::fileChanged, this, [this] {
            FReread->start();
            WatchPersonalList();
        });
        connect(FWatch, &QFileSystemWatcher::directoryChanged, this, [this] {
            FReread->start();
            WatchPersonalList();
        });
    }
    if (QFileInfo::exists(Folder) && !FWatch->directories().contains(Folder)) FWatch->addPath(Folder);
    if (QFileInfo::exists(Path) && !FWatch->files().contains(Path)) FWatch->addPath(Path);
}

QString TSpeller::MissingHint(const std::string& Language)
{
    std::string L, R;
    SplitLanguage(Language, L, R);
    // Debian's packages: a few by country, most by language alone.
    static const char* const ByRegion[] = {"de-at", "de-ch", "de-de", "en-au", "en-ca", "en-gb",
                                           "en-us", "en-za", "pt-br", "pt-pt", "gl-es", "sv-se"};
    static const std::pair<const char*, const char*> Default[] = {
        {"de", "de-de"}, {"en", "en-us"}, {"pt", "pt-pt"}, {"nb", "no"}, {"nn", "no"}};
    std::string Package = L;
    const std::string Both = L + "-" + Lower(R);
    if (std::find(std::begin(ByRegion), std::end(ByRegion), Both) != std::end(ByRegion)) {
        Package = Both;
    } else {
        for (const auto& [Language2, Name] : Default)
            if (L == Language2) Package = Name;
    }
    const QLocale Locale(QString::fromStdString(L));
    const QString Name = Locale.language() == QLocale::C || Locale.language() == QLocale::AnyLanguage
                             ? QString::fromStdString(Language)
                             : QLocale::languageToString(Locale.language());
    return QStringLiteral("No dictionary for %1: install hunspell-%2").arg(Name, QString::fromStdString(Package));
}

} // namespace Orvane::Spell
