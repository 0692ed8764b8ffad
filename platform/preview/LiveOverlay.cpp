#include "platform/preview/LiveOverlay.h"

#include "platform/preview/LivePage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orvane {

namespace {

// The outline's colour, as browsers' inspectors draw theirs: seen on light
// pages and dark ones.
constexpr QRgb OutlineColour = qRgb(0x1a, 0x73, 0xe8);

// How long an answer of the page is waited for before the next question
// goes without it: a page busy in a script answers late, or never.
constexpr qint64 AnswerMs = 1000;

// How many tags before and after the one asked for the page tells the
// boxes of.
constexpr int Near = 16;

QString Json(const QJsonObject& Object)
{
    return QString::fromUtf8(QJsonDocument(Object).toJson(QJsonDocument::Compact));
}

} // namespace

TLiveOverlay::TLiveOverlay(TLivePage& Page) : QObject(&Page), FPage(Page)
{
    for (QWidget*& Edge : FEdges) {
        Edge = new QWidget(&Page);
        Edge->setObjectName(QStringLiteral("LiveOutline"));
        Edge->setAccessibleName(QStringLiteral("Element at the caret"));
        Edge->setAttribute(Qt::WA_TransparentForMouseEvents);
        Edge->setFocusPolicy(Qt::NoFocus);
        Edge->setAutoFillBackground(true);
        QPalette Colours = Edge->palette();
        Colours.setColor(QPalette::Window, QColor(OutlineColour));
        Edge->setPalette(Colours);
        Edge->hide();
    }
    connect(&Page, &TLivePage::PageMoved, this, [this] {
        ++FMoves;
        FNearValid = false;
        if (FWanted) Ask();
    });
    Page.SetPicker([this](bool ByKey, QPointF At) { return Pick(ByKey, At); });
}

void TLiveOverlay::Outline(std::vector<long> Offsets, unsigned Version, bool Reveal)
{
    // The same element of the same version, drawn: a key typed inside it
    // costs nothing more. A version, a scroll or a change of size asks anew
    // by itself.
    if (FWanted && !Reveal && Version == FVersion && Offsets == FOffsets && (FShown || FAsking)) return;
    FOffsets = std::move(Offsets);
    FVersion = Version;
    FWanted = !FOffsets.empty();
    FReveal = FReveal || Reveal;
    if (!FWanted) {
        Hide();
        return;
    }
    // An element near the last one asked for, in the same version and with
    // the page where it was then, is drawn at once: a caret moved down a
    // page asks the page nothing.
    if (FNearValid && FNearVersion == Version && Version == FPage.ShownVersion()) {
        const auto Known = FNear.find(FOffsets.front());
        if (Known != FNear.end()) {
            const QRectF& B = Known->second;
            const bool InSight = B.bottom() >= 0 && B.top() <= FNearViewport.height() && B.right() >= 0 &&
                                 B.left() <= FNearViewport.width();
            if (!FReveal || InSight) {
                FReveal = false;
                DrawCss(B);
                return;
            }
        }
    }
    Ask();
}

void TLiveOverlay::Hide()
{
    FWanted = FReveal = false;
    FShown = false;
    for (QWidget* Edge : FEdges) Edge->hide();
}

QString TLiveOverlay::GiveText(QJsonObject& Query)
{
    const QByteArray& Source = FPage.FrontSource();
    Query.insert(QStringLiteral("bytes"), qint64(Source.size()));
    const unsigned Version = FPage.ShownVersion();
    if (FOwnLost && FOwnLostVersion != Version) FOwnLost = false;
    if (FPage.FrontHoldsText() && !FOwnLost) {
        Query.insert(QStringLiteral("own"), true);
        return {};
    }
    if (FGivenAny && FGiven == Version) return {};
    FGivenAny = true;
    FGiven = Version;
    // Once for each version: a key typed into a page with scripts sends its
    // text whole anyway, to be loaded.
    const QJsonArray Text{QString::fromUtf8(Source)};
    return QLatin1String("orvaneSource.give(") + QString::fromUtf8(QJsonDocument(Text).toJson(QJsonDocument::Compact)) +
           QLatin1String("[0]); ");
}

void TLiveOverlay::Ask()
{
    if (!FWanted) return;
    if (!FPage.View() || !FPage.InSight() || FPage.ShownVersion() != FVersion) return;
    if (FAsking && FAskedAt.isValid() && FAskedAt.elapsed() < AnswerMs) {
        FAgain = true;
        return;
    }
    QJsonArray At;
    for (const long Offset : FOffsets) At.append(qint64(Offset));
    QJsonObject Query{{QStringLiteral("at"), At}, {QStringLiteral("reveal"), FReveal}, {QStringLiteral("near"), Near}};
    const QString Give = GiveText(Query);
    const bool Own = Query.contains(QStringLiteral("own"));
    FReveal = false;
    FAsking = true;
    FAgain = false;
    FAskedAt.start();
    const unsigned Asked = ++FAsked, Version = FVersion, Moves = FMoves;
    QPointer<TLiveOverlay> Self(this);
    FPage.RunInFront(Give + QLatin1String("orvaneSource.box(") + Json(Query) + QLatin1Char(')'),
                     [Self, Asked, Version, Own, Moves](const QVariant& Value) {
                         if (Self) Self->Answered(Value, Version, Asked, Own, Moves);
                     });
}

void TLiveOverlay::Answered(const QVariant& Value, unsigned Version, unsigned Asked, bool Own, unsigned Moves)
{
    if (Asked != FAsked) return;
    FAsking = false;
    if (Version == FVersion && Version == FPage.ShownVersion()) {
        if (Value.isNull() && Own && !FOwnLost) {
            // A page that should hold its text and does not (the engine
            // reloaded it): given it, once.
            FOwnLost = true;
            FOwnLostVersion = Version;
            FAgain = true;
        } else {
            const QVariantList Box = Value.toList();
            const auto Rect = [&Box](qsizetype I) {
                return QRectF(Box[I].toDouble(), Box[I + 1].toDouble(), Box[I + 2].toDouble(), Box[I + 3].toDouble());
            };
            if (Box.size() >= 8 && (Box.size() - 8) % 5 == 0) {
                const long Found = long(Box[0].toLongLong());
                FNearRatio = Box[5].toDouble();
                FNearViewport = QSizeF(Box[6].toDouble(), Box[7].toDouble());
                FNear.clear();
                FNear.emplace(Found, Rect(1));
                for (qsizetype I = 8; I + 4 < Box.size(); I += 5) FNear.emplace(long(Box[I].toLongLong()), Rect(I + 1));
                // Known as the page is now unless it moved meanwhile.
                FNearValid = Moves == FMoves;
                FNearVersion = Version;
                // An answer about an element the caret has left since is
                // not drawn.
                if (std::find(FOffsets.begin(), FOffsets.end(), Found) != FOffsets.end()) DrawCss(Rect(1));
            } else {
                FShown = false;
                for (QWidget* Edge : FEdges) Edge->hide();
            }
        }
    }
    if (std::exchange(FAgain, false)) Ask();
}

void TLiveOverlay::DrawCss(const QRectF& Box)
{
    QWidget* View = FPage.View();
    if (!View) return;
    const double Scale = FNearRatio / View->devicePixelRatioF();
    Draw(QRectF(View->x() + Box.x() * Scale, View->y() + Box.y() * Scale, Box.width() * Scale, Box.height() * Scale));
}

void TLiveOverlay::Draw(const QRectF& Box)
{
    const QWidget* View = FPage.View();
    const QRect Sight = View ? View->geometry() : QRect();
    FBox = QRect(int(std::lround(Box.x())), int(std::lround(Box.y())), int(std::lround(Box.width())),
                 int(std::lround(Box.height())));
    FShown = !FBox.isEmpty() && FBox.intersects(Sight);
    const QRect& B = FBox;
    const QRect Edges[4] = {{B.left(), B.top(), B.width(), Thickness},
                            {B.left(), B.bottom() - Thickness + 1, B.width(), Thickness},
                            {B.left(), B.top(), Thickness, B.height()},
                            {B.right() - Thickness + 1, B.top(), Thickness, B.height()}};
    // Over the view in front, which a new version's view covers: raised
    // only then, for a raise repaints.
    const bool Raise = View != FRaisedOver;
    if (FShown) FRaisedOver = View;
    for (size_t I = 0; I < FEdges.size(); ++I) {
        const QRect Part = Edges[I] & Sight;
        if (!FShown || Part.isEmpty()) {
            FEdges[I]->hide();
            continue;
        }
        if (FEdges[I]->geometry() != Part) FEdges[I]->setGeometry(Part);
        if (Raise) FEdges[I]->raise();
        if (FEdges[I]->isHidden()) FEdges[I]->show();
    }
}

bool TLiveOverlay::Pick(bool ByKey, QPointF At)
{
    QWidget* View = FPage.View();
    if (!View) return false;
    QJsonObject Query;
    if (ByKey) {
        Query.insert(QStringLiteral("focus"), true);
    } else {
        Query.insert(QStringLiteral("x"), At.x());
        Query.insert(QStringLiteral("y"), At.y());
        Query.insert(QStringLiteral("ratio"), View->devicePixelRatioF());
    }
    const QString Give = GiveText(Query);
    const bool Own = Query.contains(QStringLiteral("own"));
    const unsigned Version = FPage.ShownVersion();
    QPointer<TLiveOverlay> Self(this);
    FPage.RunInFront(Give + QLatin1String("orvaneSource.pick(") + Json(Query) + QLatin1Char(')'),
                     [Self, Version, Own, ByKey, At](const QVariant& Value) {
                         if (!Self || Version != Self->FPage.ShownVersion()) return;
                         if (Value.isNull() && Own && !Self->FOwnLost) {
                             Self->FOwnLost = true;
                             Self->FOwnLostVersion = Version;
                             Self->Pick(ByKey, At);
                             return;
                         }
                         bool Number = false;
                         const long Offset = long(Value.toLongLong(&Number));
                         if (Number && Offset >= 0) Q_EMIT Self->Picked(Offset, Version);
                     });
    return true;
}

} // namespace Orvane
