/*
 * Records drawing calls as a list of steps and draws nothing itself. Each method fills one Step
 * and appends it, so steps() returns them in call order and later shapes come after earlier ones.
 * Fields a method doesn't set keep the defaults of Step.
 */
#include "platform/forms/Picture.h"

namespace plat {

Picture::Picture(int widthPixels, int heightPixels, Colour background)
    : width_(widthPixels), height_(heightPixels), background_(background)
{
}

void Picture::line(double x1, double y1, double x2, double y2, Colour pen, double penWidth, LineStyle style)
{
    Step step;
    step.kind = Step::Kind::Line;
    step.points = {{x1, y1}, {x2, y2}};
    step.pen = pen;
    step.penWidth = penWidth;
    step.lineStyle = style;
    steps_.push_back(std::move(step));
}

void Picture::rectangle(double left, double top, double width, double height, Colour pen,
                        std::optional<Colour> fill, double penWidth, LineStyle style)
{
    Step step;
    step.kind = Step::Kind::Rectangle;
    // Stored as two corners, not as a size: left 10 and width 30 give a right edge of 40. A
    // negative width or height is not reordered, so the second point may lie left of or above the
    // first.
    step.points = {{left, top}, {left + width, top + height}};
    step.pen = pen;
    step.penWidth = penWidth;
    step.lineStyle = style;
    step.fill = fill;
    steps_.push_back(std::move(step));
}

void Picture::ellipse(double left, double top, double width, double height, Colour pen, std::optional<Colour> fill)
{
    Step step;
    step.kind = Step::Kind::Ellipse;
    step.points = {{left, top}, {left + width, top + height}};
    step.pen = pen;
    step.fill = fill;
    steps_.push_back(std::move(step));
}

void Picture::polygon(std::vector<PointF> points, Colour pen, std::optional<Colour> fill)
{
    Step step;
    step.kind = Step::Kind::Polygon;
    // The points are kept as given; no closing point is added and their number is not checked.
    step.points = std::move(points);
    step.pen = pen;
    step.fill = fill;
    steps_.push_back(std::move(step));
}

void Picture::text(double left, double top, std::string text, Font font, Colour colour)
{
    Step step;
    step.kind = Step::Kind::Text;
    step.points = {{left, top}};
    step.text = std::move(text);
    step.font = std::move(font);
    // A text step carries its colour in pen, as Step has no separate text colour.
    step.pen = colour;
    steps_.push_back(std::move(step));
}

}  // namespace plat
