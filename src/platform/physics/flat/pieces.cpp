/*
 * Cuts outlines into convex polygons that Box2D can hold, and builds, moves and reads the pieces
 * of a collider. `Fill` first makes the outline anticlockwise, because the convexity test, the
 * inside test and the outward normals all depend on that order. It then cuts off one convex ear at
 * a time until fewer than three corners remain or no ear can be found.
 */
#include "platform/physics/flat/shape.h"

namespace dawdle::flat {
namespace {

constexpr float kLeastArea = 1e-6f;

using Outline = std::vector<Vec2>;

float Area(const Outline& outline) {
  float twice = 0;
  // A fan of triangles from the first corner, positive when anticlockwise. For (0, 0), (2, 0), (2,
  // 1) the sum is 2 and the area 1.
  for (size_t i = 2; i < outline.size(); ++i) twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
  return twice / 2;
}

Vec2 Corner(const Outline& outline, size_t index) { return outline[index % outline.size()]; }

/// Positive where the outline turns left, at the corner after `index`.
float Bend(const Outline& outline, size_t index) {
  const Vec2 corner = Corner(outline, index + 1);
  return Cross(corner - Corner(outline, index), Corner(outline, index + 2) - corner);
}

/// Whether `count` corners in a row form a convex polygon with none of the rest in it.
bool CanCutOff(const Outline& outline, size_t first, size_t count) {
  Outline piece;
  for (size_t i = 0; i < count; ++i) piece.push_back(Corner(outline, first + i));
  for (size_t i = 0; i < count; ++i) {
    // `Corner` wraps, so this also checks both ends of the cut itself.
    if (Bend(piece, i) <= 0) return false;
  }
  for (size_t other = count; other < outline.size(); ++other) {
    const Vec2 point = Corner(outline, first + other);
    bool inside = true;
    // A point on the border counts as inside, so a cut that touches another corner is refused.
    for (size_t i = 0; inside && i < count; ++i) inside = Cross(Corner(piece, i + 1) - piece[i], point - piece[i]) >= 0;
    if (inside) return false;
  }
  return true;
}

/// Drops corners that repeat or lie on a straight line.
void Straighten(Outline& outline) {
  for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
    if (std::abs(Bend(outline, i)) > 1e-8f) {
      ++i;
    } else {
      // `Bend` at `i` judges the corner after it, so that is the one to go. Its neighbours now
      // bend differently, hence the fresh start from 0.
      outline.erase(outline.begin() + (i + 1) % outline.size());
      i = 0;
    }
  }
}

// Not through b2PolygonShape::Set, which aborts on a polygon that it finds too small.
b2PolygonShape Polygon(const Outline& corners) {
  b2PolygonShape polygon;
  polygon.m_count = static_cast<int>(corners.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 side = glm::normalize(Corner(corners, i + 1) - corners[i]);
    polygon.m_vertices[i] = ToBox2D(corners[i]);
    // The right-hand side of an anticlockwise outline faces out: a bottom side running (1, 0) gets
    // the normal (0, -1). Sides must not have zero length, which `Straighten` sees to.
    polygon.m_normals[i] = {side.y, -side.x};
    polygon.m_centroid += ToBox2D(corners[i] / corners.size());
  }
  return polygon;
}

}  // namespace

const b2Shape& AsShape(const Piece& piece) {
  return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, piece);
}

Piece Circle(Vec2 center, float radius) {
  b2CircleShape circle;
  circle.m_p = ToBox2D(center);
  circle.m_radius = radius;
  return circle;
}

Piece Moved(Piece piece, const Pose& by) {
  const b2Transform move = by.transform();
  if (auto* circle = std::get_if<b2CircleShape>(&piece)) circle->m_p = b2Mul(move, circle->m_p);
  if (auto* edge = std::get_if<b2EdgeShape>(&piece)) {
    edge->SetTwoSided(b2Mul(move, edge->m_vertex1), b2Mul(move, edge->m_vertex2));
  }
  if (auto* polygon = std::get_if<b2PolygonShape>(&piece)) {
    polygon->m_centroid = b2Mul(move, polygon->m_centroid);
    for (int i = 0; i < polygon->m_count; ++i) {
      polygon->m_vertices[i] = b2Mul(move, polygon->m_vertices[i]);
      // Normals are directions, so they are turned but not shifted.
      polygon->m_normals[i] = b2Mul(move.q, polygon->m_normals[i]);
    }
  }
  return piece;
}

// Ear clipping, with each ear grown for as long as it stays convex.
std::vector<Piece> Fill(Outline outline) {
  if (Area(outline) < 0) std::ranges::reverse(outline);
  std::vector<Piece> pieces;
  for (Straighten(outline); outline.size() >= 3; Straighten(outline)) {
    size_t first = 0, count = 3;
    while (first < outline.size() && !CanCutOff(outline, first, count)) ++first;
    if (first == outline.size()) break;  // The outline crosses itself.
    // Growing the ear yields fewer pieces. The bound keeps it within the fixed arrays of
    // `b2PolygonShape`.
    while (count < std::min<size_t>(outline.size(), b2_maxPolygonVertices) && CanCutOff(outline, first, count + 1)) {
      ++count;
    }
    // With the ear at the front, the erase below is one range that cannot wrap.
    std::ranges::rotate(outline, outline.begin() + first);
    const Outline ear(outline.begin(), outline.begin() + count);
    if (Area(ear) > kLeastArea) pieces.push_back(Polygon(ear));
    // The ear's first and last corners stay, as the ends of the new side. An ear of 5 removes 3
    // corners; a square taken whole leaves 2, which ends the loop. This happens for slivers too,
    // so each round makes progress.
    outline.erase(outline.begin() + 1, outline.begin() + count - 1);
  }
  return pieces;
}

}  // namespace dawdle::flat
