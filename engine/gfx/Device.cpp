/*
 * Turns batches into OpenGL calls. `beginFrame` has to come first in each frame: it selects the
 * program, sets the design-to-frame transform, enables the vertex arrays that `draw` relies on,
 * and switches on the scissor test through which `clipTo` limits both `draw` and `fill`. `draw`
 * then sets texture, sampling and blending anew for each batch, so batches do not depend on the
 * state their predecessors left.
 */
#include "engine/gfx/Device.h"

#include <GLES2/gl2.h>

#include "engine/core/Journal.h"
#include "engine/gfx/Viewport.h"

namespace engine {
namespace {

// The values serve as attribute locations, both when the program is built and when `draw` points
// them at vertex data.
enum Attribute : GLuint { positionAttribute, pictureAttribute, tintAttribute };

constexpr const char* vertexShader = R"(
  uniform vec4 designToFrame;
  attribute vec2 position;
  attribute vec2 inPicture;
  attribute vec4 tint;
  varying vec2 texel;
  varying vec4 factor;
  void main() {
    gl_Position = vec4(position * designToFrame.xy + designToFrame.zw, 0.0, 1.0);
    texel = inPicture;
    factor = tint;
  })";

// The bias favours the sharper of two mipmaps.
constexpr const char* fragmentShader = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D picture;
  varying vec2 texel;
  varying vec4 factor;
  void main() { gl_FragColor = texture2D(picture, texel, -0.3) * factor; })";

/// Up to this many texels in a pixel, the shader's bias would choose the full-size picture anyway.
constexpr float densestWithoutMipmaps = 1.74f;
/// One texel to the pixel, with room for rounding.
constexpr float densestForNearest = 1.001f;

void attachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion; it lives on while it is attached to the program.
  glDeleteShader(shader);
}

GLuint buildProgram() {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, vertexShader);
  attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
  // Locations take effect at linking, so they must be bound before it.
  glBindAttribLocation(program, positionAttribute, "position");
  glBindAttribLocation(program, pictureAttribute, "inPicture");
  glBindAttribLocation(program, tintAttribute, "tint");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // The program is returned all the same; a failure is logged, not passed to the caller.
  if (!linked) journal().log("cannot draw: the graphics driver refuses the shaders");
  return program;
}

GLenum glFactor(Blend::Factor factor) {
  switch (factor) {
    case Blend::Factor::one: return GL_ONE;
    case Blend::Factor::sourceAlpha: return GL_SRC_ALPHA;
    case Blend::Factor::oneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
  }
  return GL_ONE;
}

GLint wholePixels(float pixels) { return static_cast<GLint>(std::lround(pixels)); }

}  // namespace

Device::Device() : program_(buildProgram()) {}

void Device::beginFrame() {
  uploads_.beginFrame();

  const Size frame = viewport().frameSize();
  glViewport(0, 0, wholePixels(frame.width), wholePixels(frame.height));
  // Clearing obeys the scissor box, so with the last frame's clip still on, the fill would miss
  // everything outside it.
  glDisable(GL_SCISSOR_TEST);
  fill(tintOf(colors::black, 255));
  glEnable(GL_SCISSOR_TEST);

  const Rect area = viewport().designArea();
  const float unit = viewport().pixelsPerUnit();
  glUseProgram(program_);
  // Sets a uniform of the program in use, hence after `glUseProgram`. Scale and shift lead to the
  // range -1 to 1: in a frame 800 wide with the area at 100 and 2 pixels per unit, design x 300
  // lies at pixel 700 and becomes 1.5 + 0.25 - 1 = 0.75.
  glUniform4f(glGetUniformLocation(program_, "designToFrame"), 2 * unit / frame.width,
              2 * unit / frame.height, 2 * area.x / frame.width - 1, 2 * area.y / frame.height - 1);
  for (const Attribute attribute : {positionAttribute, pictureAttribute, tintAttribute}) {
    glEnableVertexAttribArray(attribute);
  }
}

void Device::clipTo(const Rect& box) {
  const Rect area = viewport().designArea();
  const float unit = viewport().pixelsPerUnit();
  // Rounds the edges and derives the size from them, so neighbours that meet at 10.5 both take 11
  // and leave neither gap nor overlap.
  const GLint left = wholePixels(area.x + box.x * unit);
  const GLint bottom = wholePixels(area.y + box.y * unit);
  glScissor(left, bottom, wholePixels(area.x + box.right() * unit) - left,
            wholePixels(area.y + box.top() * unit) - bottom);
}

void Device::fill(Tint colour) {
  glClearColor(colour[0] / 255.f, colour[1] / 255.f, colour[2] / 255.f, colour[3] / 255.f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Device::draw(const Batch& batch) {
  const Uploads::Upload& texture = uploads_.get(batch.texture);
  glBindTexture(GL_TEXTURE_2D, texture.name);
  // Sampling parameters belong to the bound texture, so this must follow the binding.
  chooseSampling(batch, texture);
  chooseBlending(batch, texture);

  // The batch must hold at least one vertex. The pointers lead straight into its vector, which has
  // to stay unchanged until `glDrawArrays` has read it.
  const Batch::Vertex& first = batch.vertices.front();
  glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.at);
  glVertexAttribPointer(pictureAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.inPicture);
  // Normalised: the shader sees a tint byte of 255 as 1.0.
  glVertexAttribPointer(tintAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.tint);
  glDrawArrays(GL_TRIANGLES, 0, batch.vertices.size());
}

Image Device::capture() {
  const Size frame = viewport().frameSize();
  Image fromBottom(wholePixels(frame.width), wholePixels(frame.height));
  glReadPixels(0, 0, fromBottom.width(), fromBottom.height(), GL_RGBA, GL_UNSIGNED_BYTE,
               &fromBottom.at(0, 0));

  Image image(fromBottom.width(), fromBottom.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // OpenGL delivers the bottom row first, so the rows are swapped over.
      image.at(x, y) = fromBottom.at(x, image.height() - 1 - y);
      // Blending can leave any alpha in the frame; the picture is to show it as solid.
      image.at(x, y).alpha = 255;
    }
  }
  return image;
}

void Device::chooseSampling(const Batch& batch, const Uploads::Upload& texture) {
  // Picture pixels per design unit, times texels per picture pixel, over frame pixels per unit: 2
  // * 0.5 / 1 gives one texel to the pixel, which still allows nearest sampling.
  const float texelsPerPixel = batch.shrinkage * texture.density / viewport().pixelsPerUnit();
  const bool nearest = batch.texture->usesNearestSampling() && texelsPerPixel <= densestForNearest;
  // The base-two logarithm of 1.74 is about 0.8; the shader's bias of -0.3 makes it 0.5, from
  // where the half-size level is the nearer one.
  const bool mipmaps = texture.hasMipmaps && texelsPerPixel > densestWithoutMipmaps;
  const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
}

void Device::chooseBlending(const Batch& batch, const Uploads::Upload& texture) {
  // All three conditions must hold. One translucent tint makes the whole joined batch blend.
  if (texture.opaque && !batch.translucentTint && batch.blend == Blend{}) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(glFactor(batch.blend.source), glFactor(batch.blend.destination));
  }
}

}  // namespace engine
