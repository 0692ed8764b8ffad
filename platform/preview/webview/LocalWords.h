// The words that let a page's local subresource (an image, a stylesheet, a
// script, a medium) take its second step: looked at under a host of its own
// first, it goes on to its file: URL with a word that works once, so that no
// page can skip the first step. A word opens the file it was given for and
// no other, and only while the load it was given to lasts: one whose load
// ended without taking it (cancelled, refused by the page's own policy)
// opens nothing after. Part of the engine's module, inline only.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QUrl>

namespace Orvane {

class TLocalWords {
public:
    // The word for File (a file: URL, its query and fragment aside), which
    // lasts as long as Load (the engine's request of the first step).
    QString Issue(const QUrl& File, QObject& Load)
    {
        QString Word;
        do {
            Word = QString::number(QRandomGenerator::system()->generate64(), 36) +
                   QString::number(QRandomGenerator::system()->generate64(), 36);
        } while (FWords.contains(Word));
        FWords.insert(Word, Key(File));
        QObject::connect(&Load, &QObject::destroyed, &FContext, [this, Word] { FWords.remove(Word); });
        return Word;
    }

    // Whether Url (a file: URL) carries a word given for its own file; the
    // word is used up either way.
    bool Take(const QUrl& Url)
    {
        const auto It = FWords.constFind(Url.query());
        if (It == FWords.constEnd()) return false;
        const bool Same = *It == Key(Url);
        FWords.erase(It);
        return Same;
    }

    // How many words could still be taken.
    qsizetype Count() const { return FWords.size(); }

private:
    // The file a URL names: its scheme, its host and its path's own bytes,
    // however the URL encodes them.
    static QByteArray Key(const QUrl& Url)
    {
        return Url.scheme().toLatin1() + "://" + Url.host(QUrl::FullyEncoded).toLatin1() + '\n' +
               QByteArray::fromPercentEncoding(Url.path(QUrl::FullyEncoded).toLatin1());
    }

    QHash<QString, QByteArray> FWords;
    // The receiver of the loads' ends: none is heard once the words have gone.
    QObject FContext;
};

} // namespace Orvane
