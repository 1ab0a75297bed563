#pragma once

#include "platform/ui/Scale.h"

namespace ui {

class ContainerPeer;

// Something controls are placed in: a form or a picture box. It has a scale of its own,
// in which the Left, Top, Width and Height of the controls inside it are given.
class Container {
public:
    virtual ~Container() = default;

    short ScaleMode() const { return scaleMode_; }
    void setScaleMode(short mode);

    // A user scale (ScaleMode 0): the client area is ScaleWidth by ScaleHeight units.
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setScaleWidth(double width);
    void setScaleHeight(double height);

    // Converts a width (ScaleX) or height (ScaleY) between two scale modes; vbUser means
    // this container's own user scale.
    double ScaleX(double value, short fromMode, short toMode) const;
    double ScaleY(double value, short fromMode, short toMode) const;

    // Twips in one unit of this container's current scale.
    double TwipsPerUnitX() const { return TwipsPerUnitOf(scaleMode_, Axis::X); }
    double TwipsPerUnitY() const { return TwipsPerUnitOf(scaleMode_, Axis::Y); }

    // The native area the controls of this container are made in.
    virtual ContainerPeer& ClientPeer() const = 0;

private:
    double TwipsPerUnitOf(short mode, Axis axis) const;
    double ClientTwips(Axis axis) const;

    short scaleMode_ = vbTwips;
    double userUnitX_ = 1.0;  // twips per user unit
    double userUnitY_ = 1.0;
};

}  // namespace ui
