#pragma once
// A picture drawn in code: a size in pixels, a background and a list of
// drawing steps that a picture box, a button or the printer renders unscaled
// from its top-left corner. Coordinates are pixels, x to the right, y down.
#include "platform/forms/Types.h"

#include <optional>
#include <string>
#include <vector>

namespace plat {

struct PointF {
    double x = 0;
    double y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

class Picture {
public:
    enum class LineStyle { Solid, Dash, Dot };

    struct Step {
        enum class Kind { Line, Rectangle, Ellipse, Polygon, Text };
        Kind kind = Kind::Line;
        std::vector<PointF> points;        // line: 2; rectangle and ellipse: top-left and bottom-right
        Colour pen = Colour::black();
        double penWidth = 1;
        LineStyle lineStyle = LineStyle::Solid;
        std::optional<Colour> fill;        // no fill when empty
        std::string text;                  // text: drawn with its top-left at points[0]
        Font font;
    };

    Picture() = default;
    Picture(int widthPixels, int heightPixels, Colour background = Colour::white());

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return width_ <= 0 || height_ <= 0; }
    Colour background() const { return background_; }
    // A transparent picture leaves its background undrawn.
    bool transparent() const { return transparent_; }
    void setTransparent(bool on) { transparent_ = on; }

    void line(double x1, double y1, double x2, double y2, Colour pen = Colour::black(), double penWidth = 1,
              LineStyle style = LineStyle::Solid);
    void rectangle(double left, double top, double width, double height, Colour pen = Colour::black(),
                   std::optional<Colour> fill = std::nullopt, double penWidth = 1,
                   LineStyle style = LineStyle::Solid);
    void ellipse(double left, double top, double width, double height, Colour pen = Colour::black(),
                 std::optional<Colour> fill = std::nullopt);
    void polygon(std::vector<PointF> points, Colour pen = Colour::black(), std::optional<Colour> fill = std::nullopt);
    void text(double left, double top, std::string text, Font font, Colour colour = Colour::black());

    const std::vector<Step>& steps() const { return steps_; }

private:
    int width_ = 0;
    int height_ = 0;
    Colour background_ = Colour::white();
    bool transparent_ = false;
    std::vector<Step> steps_;
};

}  // namespace plat
