/*
 * Surface keeps a logical SurfacePixels and, above a device ratio of 1, a second one at the
 * screen's density. Every drawing goes through draw: it first runs any pending handed-over redraw
 * (settle), then drops that redraw since it no longer reproduces the picture. It then draws at
 * both densities and merges the changed logical pixels into dirty_ for take_dirty. Reading either
 * image or the dirty rectangle also settles first, so a deferred redraw runs before its result is
 * seen.
 */
#include "picture/surface.h"

namespace vibrano {

Surface::Surface(PixelSize size, Colour background, std::function<void()> on_change,
                 double device_ratio)
    : background_(background), fill_(colours::black), device_ratio_(device_ratio),
      logical_(size, 1, background), on_change_(std::move(on_change)) {
    // At a ratio of 1 or less there is only the logical image, which shown_image then returns.
    if (device_ratio > 1) device_.emplace(size, device_ratio, background);
}

void Surface::redraw_later(std::function<void(Surface&)> drawing) {
    latest_redraw_ = std::move(drawing);
    // Only the newest drawing is kept; an older one that had not run is replaced without running,
    // and on_change_ tells the widget something will change.
    pending_ = true;
    if (on_change_) on_change_();
}

void Surface::settle() const {
    if (!pending_) return;
    // Cleared before running, so the drawing's own calls, which settle again, return at once
    // instead of recursing.
    pending_ = false;
    // The surface is only logically const here: its image becomes what it
    // would have been had the drawing run when it was handed over.
    redrawing_ = true;
    latest_redraw_(const_cast<Surface&>(*this));
    redrawing_ = false;
}

// Every drawing goes into the logical image and, on a finer screen, into the
// screen's; the view hears of the logical pixels either changed.
template <class Drawing> void Surface::draw(const Drawing& drawing) {
    settle();
    forget_latest_redraw();
    PixelRect changed = drawing(logical_);
    // The device image's changes are converted to the logical pixels holding them before being
    // merged.
    if (device_) changed = changed.united(device_->to_logical(drawing(*device_)));
    touched(changed);
}

const Image& Surface::image() const {
    settle();
    return logical_.image();
}

const Image& Surface::shown_image() const {
    settle();
    return device_ ? device_->image() : logical_.image();
}

ShownArea Surface::shown_pixels(const PixelRect& logical) const {
    const double r = device_ ? device_ratio_ : 1;
    // Without a device image the logical image is what shows, so the factor is 1 whatever
    // device_ratio_ holds.
    return {logical.left * r, logical.top * r, logical.width * r, logical.height * r};
}

void Surface::set_fill_colour(Colour colour) {
    settle();
    forget_latest_redraw();
    fill_ = colour;
}

void Surface::set_scale(double x1, double y1, double x2, double y2) {
    settle();
    forget_latest_redraw();
    logical_.set_scale(x1, y1, x2, y2);
    if (device_) device_->set_scale(x1, y1, x2, y2);
}

void Surface::set_device_ratio(double ratio, int pen_width) {
    if (ratio == device_ratio_ && pen_width == pen_width_) return;
    settle();
    device_ratio_ = ratio;
    pen_width_ = pen_width;
    // at_ratio starts the device image from the current pixels enlarged, which stay coarse until
    // drawn again.
    if (ratio > 1)
        device_ = logical_.at_ratio(ratio, pen_width);
    else
        device_.reset();
    // Kept backdrops would restore the pixels of the old ratio.
    logical_.forget_backdrop();
    touched(logical_.image().rect());
    // A kept redraw is made pending again, so the next look at the surface draws it sharp at the
    // new ratio.
    if (latest_redraw_) pending_ = true;
}

void Surface::keep_backdrop() {
    settle();
    logical_.keep_backdrop();
    if (device_) device_->keep_backdrop();
}

bool Surface::restore_backdrop() {
    settle();
    // The densities keep and lose their backdrops together.
    if (!logical_.has_backdrop()) return false;
    draw([](SurfacePixels& p) { return p.restore_backdrop(); });
    return true;
}

void Surface::clear() {
    draw([this](SurfacePixels& p) { return p.clear(background_); });
}

void Surface::line(double x1, double y1, double x2, double y2, Colour colour) {
    draw([&](SurfacePixels& p) { return p.line(x1, y1, x2, y2, colour); });
}

void Surface::box(double x1, double y1, double x2, double y2, Colour colour) {
    draw([&](SurfacePixels& p) { return p.box(x1, y1, x2, y2, colour, fill_); });
}

void Surface::circle(double x, double y, double r, Colour colour) {
    draw([&](SurfacePixels& p) { return p.circle(x, y, r, colour, fill_); });
}

void Surface::point(double x, double y, Colour colour) {
    draw([&](SurfacePixels& p) { return p.point(x, y, colour); });
}

PixelRect Surface::take_dirty() {
    settle();
    const PixelRect dirty = dirty_;
    // Reset to empty so the next call reports only later changes.
    dirty_ = PixelRect();
    return dirty;
}

void Surface::touched(const PixelRect& logical) {
    if (logical.empty()) return;
    dirty_ = dirty_.united(logical);
    if (on_change_) on_change_();
}

void Surface::forget_latest_redraw() {
    // During a handed-over redraw its own drawing calls must not discard it.
    if (!redrawing_) latest_redraw_ = nullptr;
}

} // namespace vibrano
