/*
 * Converts vectors and poses between the engine's types and Bullet's, component by component and
 * without any change of scale or axes.
 */
#pragma once

/// Between the engine's vectors and Bullet's.

#include <LinearMath/btTransform.h>

#include "engine/physics/Geometry.h"

namespace detail {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }

inline btTransform ToBullet(const RigidPose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline RigidPose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // Quat takes w first, btQuaternion takes it last.
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace detail
