// What ties the live page to the text: the outline of an element drawn over
// the page, and the element under a Ctrl+click (or with the focus at a
// Ctrl+Return) told as the place of its start tag in the text.
//
// The outline is the program's own drawing, four thin widgets over the
// engine's view, as a browser's inspector draws over a page: nothing is
// added to the page's document, its styles or its layout. Where an element
// is, and which element a tag made, is asked of the map in the program's
// own world of the page (LiveSource.js), which the page's scripts cannot
// reach. A Ctrl+click is taken before the engine sees it, so the page gets
// no event of it at all.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVariant>

#include <QRectF>
#include <QSizeF>

#include <array>
#include <unordered_map>
#include <vector>

class QJsonObject;
class QWidget;

namespace Orvane {

class TLivePage;

class TLiveOverlay : public QObject {
    Q_OBJECT

public:
    // Made over Page, whose child it is.
    explicit TLiveOverlay(TLivePage& Page);

    // Outlines the first element that the page in front has of those whose
    // start tags are at Offsets (bytes into Page.FrontSource(), the
    // innermost first), if Page.ShownVersion() is still Version, and
    // follows it as the page scrolls and changes size. Reveal: scrolled into
    // sight first if it is out of it.
    void Outline(std::vector<long> Offsets, unsigned Version, bool Reveal);
    void Hide();

    // The element's box as outlined, in the live page's pixels; empty when
    // none is.
    QRect Outlined() const { return FShown ? FBox : QRect(); }

    static constexpr int Thickness = 2;

Q_SIGNALS:
    // A Ctrl+click or a Ctrl+Return on the page picked the element whose
    // start tag is at Offset of the version Version.
    void Picked(long Offset, unsigned Version);

private:
    void Ask();
    void Answered(const QVariant& Value, unsigned Version, unsigned Asked, bool Own, unsigned Moves);
    // Box in the page's CSS pixels, and in the live page's own.
    void DrawCss(const QRectF& Box);
    void Draw(const QRectF& Box);
    bool Pick(bool ByKey, QPointF At);
    // The script that makes sure the map has the text of the version in
    // front (given once per version when the page does not hold it), and
    // the argument that names it.
    QString GiveText(QJsonObject& Query);

    TLivePage& FPage;
    std::array<QWidget*, 4> FEdges{};
    std::vector<long> FOffsets;
    unsigned FVersion = 0;
    bool FWanted = false, FReveal = false;
    // One question at a time: a later want waits for its answer.
    bool FAsking = false, FAgain = false;
    unsigned FAsked = 0;
    QElapsedTimer FAskedAt;
    // The version whose text the page was given, and whether a page that
    // holds its own text was found without it.
    unsigned FGiven = 0, FOwnLostVersion = 0;
    bool FGivenAny = false, FOwnLost = false;
    bool FShown = false;
    QRect FBox;
    const QWidget* FRaisedOver = nullptr; // the view the outline was raised over
    // The boxes the page told of with its last answer, by their tags'
    // offsets, in its CSS pixels, while the page is as it was then (the
    // same version, no scroll or change of size since, FMoves counting
    // those); its device pixels to a CSS pixel, and its viewport.
    std::unordered_map<long, QRectF> FNear;
    bool FNearValid = false;
    unsigned FNearVersion = 0, FMoves = 0;
    double FNearRatio = 1;
    QSizeF FNearViewport;
};

} // namespace Orvane
