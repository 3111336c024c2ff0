#include "engine/gfx/Uploads.h"

#include <GLES2/gl2.h>

#include "engine/core/Heap.h"
#include "engine/core/Journal.h"

namespace engine {
namespace {

/// Enough to have one ready for every frame, and few enough to leave the frames their processors.
constexpr std::size_t mostPreloadsAtOnce = 3;

/// Freeing this many texels is worth a walk through the heap. Changing a label's text is not.
constexpr int manyTexels = 256 * 1024;

int texelsOf(const Mipmaps& mipmaps) {
  return mipmaps.levels.front().width() * mipmaps.levels.front().height();
}

bool hasExtension(std::string_view name) {
  const auto* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return list && std::string_view(list).find(name) != std::string_view::npos;
}

Mipmaps::Limits limitsOfContext() {
  GLint longestSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
  return {std::max(longestSide, 1), hasExtension("GL_OES_texture_npot")};
}

Uploads::Upload send(const Texture& texture, const Mipmaps& mipmaps) {
  if (mipmaps.broken) journal().badResource(texture.name());
  Uploads::Upload sent{.texels = texelsOf(mipmaps),
                       .density = mipmaps.levels.front().width() / texture.size().width,
                       .opaque = mipmaps.opaque,
                       .blank = mipmaps.blank,
                       .hasMipmaps = mipmaps.levels.size() > 1};
  glGenTextures(1, &sent.name);
  glBindTexture(GL_TEXTURE_2D, sent.name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Told of the mipmaps beforehand, the driver makes room for them at once instead of copying
  // later.
  if (sent.hasMipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  }
  for (GLint level = 0; const Image& image : mipmaps.levels) {
    glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, image.width(), image.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, &image.at(0, 0));
  }
  return sent;
}

bool isDone(const auto& work) {
  return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

Uploads::Uploads() : limits_(limitsOfContext()) {}

void Uploads::request(const TextureRef& texture) {
  if (sent_.contains(texture) || decoding_.contains(texture)) return;
  // The thread gets a copy, so that it does not count among the texture's users.
  decoding_.emplace(texture, std::async(std::launch::async, Mipmaps::of, *texture, limits_));
}

const Uploads::Upload& Uploads::get(const TextureRef& texture) {
  if (const auto known = sent_.find(texture); known != sent_.end()) return known->second;
  request(texture);
  sentInThisFrame_ = true;
  const Mipmaps mipmaps = decoding_.extract(texture).mapped().get();
  return sent_.emplace(texture, send(*texture, mipmaps)).first->second;
}

void Uploads::preload(const TextureRef& texture) {
  const auto started = decoding_.find(texture);
  if (started == decoding_.end()) {
    if (decoding_.size() < mostPreloadsAtOnce) request(texture);
  } else if (!sentInThisFrame_ && isDone(started->second)) {
    get(texture);
  }
}

void Uploads::beginFrame() {
  sentInThisFrame_ = false;
  // A frame late, because the driver holds on to the textures that it last drew with.
  if (heapNeedsTidying_ && (!tidying_.valid() || isDone(tidying_))) {
    tidying_ = std::async(std::launch::async, tidyHeap);
    heapNeedsTidying_ = false;
  }
  // The first tidying lays in the heap's reserve while the player waits anyway.
  heapNeedsTidying_ |= freeUnwanted() >= manyTexels || !tidying_.valid();
}

std::int64_t Uploads::freeUnwanted() {
  std::int64_t texels = 0;
  for (auto entry = decoding_.begin(); entry != decoding_.end();) {
    const bool unwanted = entry->first.expired() && isDone(entry->second);
    if (unwanted) texels += texelsOf(entry->second.get());
    entry = unwanted ? decoding_.erase(entry) : std::next(entry);
  }
  std::erase_if(sent_, [&](const auto& entry) {
    if (!entry.first.expired()) return false;
    glDeleteTextures(1, &entry.second.name);
    texels += entry.second.texels;
    return true;
  });
  return texels;
}

}  // namespace engine
