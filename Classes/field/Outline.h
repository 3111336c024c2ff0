#pragma once

#include <span>

/// The shape that makes one kind of scenery picture solid: an open chain of edges that traces the
/// picture's silhouette, and how near a ball must come before the chain is worth building.
struct Outline {
  struct Vertex {
    float x, y;
  };

  float originX;  ///< Design units to the right of the picture's left edge.
  float originY;  ///< Metres above the ground.
  float reach;    ///< Design units past the picture's left edge within which a ball is near.
  float ceiling;  ///< Design height above which a ball flies clear.
  std::span<const Vertex> vertices;  ///< Metres from the origin.
};

/// The landmarks, the buildings and the cars. Outlines that a ball reaches in the same step are
/// built in this order.
enum class OutlineKind {
  creatRandy,  ///< The giant statue.
  creatStadium,
  creatBd1,
  creatBd2,
  creatBd3,
  creatBd4,
  creatBd5,
  creatBd6,
  creatBd7,
  creatCa22,
  creatCa16,
  creatCa18,
  creatCa21,
  creatCa20,
  creatCa17,
  creatCa11,
  creatCa19,
  creatCa15,
  creatCa13,
  creatCa7,
  creatCa5,
  creatCa12,
  creatCa10,
  creatCa1,
  creatCa14,
  creatCa9,
  creatCa2,
  creatCa6,
};

const Outline& outlineOf(OutlineKind kind);
