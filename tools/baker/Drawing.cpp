/*
 * Turns an SVG element tree into a picture at a chosen density. The constructor checks the nominal
 * size and completes the tree. Each render then writes the tree out as XML, has librsvg draw it on
 * a cairo surface and converts the pixels to an Image. Problems end the program through fail,
 * which names the source.
 */
#include "baker/Drawing.h"

#include <librsvg/rsvg.h>

#include <memory>

namespace baker {
namespace {

constexpr const char* houseStyle = "svg { stroke-linejoin: round; stroke-linecap: round }";

int sideOf(const Element& root, std::string_view attribute, const Path& source) {
  const double side = numberOf(root, attribute, source);
  if (side < 1 || side != static_cast<int>(side)) fail(source, "its size must be whole pixels");
  return static_cast<int>(side);
}

Texel unpremultiply(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  // A fully clear pixel holds no colour to recover, and the division below would be by zero.
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128.
    return static_cast<uint8_t>((((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

Image toImage(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* row = cairo_image_surface_get_data(surface);
  // The stride is in bytes and may exceed four times the width, so rows are stepped by it.
  for (int y = 0; y < image.height(); ++y, row += cairo_image_surface_get_stride(surface)) {
    for (int x = 0; x < image.width(); ++x) {
      image.at(x, y) = unpremultiply(reinterpret_cast<const uint32_t*>(row)[x]);
    }
  }
  return image;
}

}  // namespace

// Members are initialised in the order of their declaration, so sideOf reads source_ and root_
// after they have been filled, not the moved-from parameters.
Drawing::Drawing(Path source, Element root)
    : source_(std::move(source)),
      root_(std::move(root)),
      width_(sideOf(root_, "width", source_)),
      height_(sideOf(root_, "height", source_)) {
  // libxml2 keeps namespace declarations apart from attributes, so Element::read does not carry
  // this one over, and librsvg needs it to recognise the tree as SVG.
  root_.attributes.emplace_back("xmlns", "http://www.w3.org/2000/svg");
  root_.children.push_back({.name = "style", .children = {{.text = houseStyle}}});
}

Image Drawing::render(double density) const {
  const std::string svg = root_.toXml();
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) fail(source_, error->message);

  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, toTexels(width_, density),
                                 toTexels(height_, density)),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()),
                                                                  cairo_destroy);
  // The viewport below stays in nominal units and this scale stretches it: at density 2, a width
  // of 40 covers 80 pixels.
  cairo_scale(canvas.get(), density, density);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
  if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
    fail(source_, error->message);
  }
  return toImage(surface.get());
}

}  // namespace baker
