#pragma once

#include "engine/scene/component.hpp"

namespace engine {

class Mesh;
class RigidBody;
class Shape;
struct Volume;

/// A solid or a trigger volume that follows its object. It belongs to the nearest body on or above that object.
///
/// A trigger and a solid report each other, each to its own object, when either belongs to a body or the trigger has
/// ever moved. Two triggers, and two colliders of one body, never do.
class Collider : public Component {
public:
    bool InNavigation = true; ///< false for a door leaf or a barrier that comes and goes

    Collider();
    ~Collider() override;
    static void describe(Type<Collider>& type);

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool isTrigger);

    Ref<RigidBody> body() const;
    /// Also known while the collider is off.
    Bounds bounds() const;
    /// Appends its surface in world space, three corners a triangle; round shapes are approximated.
    void appendTriangles(std::vector<Vec3>& corners) const;
    /// How many colliders it shares a trigger with, as the last physics step found them.
    int overlaps() const;

protected:
    void reshape();
    /// Whether a live body moves it, as the simulation last placed it.
    bool isMovedByBody() const;

private:
    friend class World;

    virtual std::unique_ptr<Shape> makeShape(Vec3 scale) const = 0;
    virtual Bounds measure() const = 0;
    virtual void triangulate(std::vector<Vec3>& corners) const = 0;

    void onEnable() final;
    void onDisable() final;
    void onPoseChanged() final;
    void onHierarchyChanged() final;

    bool isTrigger_ = false;
    std::unique_ptr<Volume> volume_; ///< while live
};

class BoxCollider : public Collider {
public:
    static void describe(Type<BoxCollider>& type);

    Vec3 center() const { return center_; }
    Vec3 size() const { return size_; }
    void setCenter(Vec3 center);
    void setSize(Vec3 size);

private:
    std::unique_ptr<Shape> makeShape(Vec3 scale) const override;
    Bounds measure() const override;
    void triangulate(std::vector<Vec3>& corners) const override;

    Vec3 center_;
    Vec3 size_{1};
};

class SphereCollider : public Collider {
public:
    static void describe(Type<SphereCollider>& type);

    Vec3 center() const { return center_; }
    float radius() const { return radius_; }
    void setCenter(Vec3 center);
    void setRadius(float radius);

private:
    std::unique_ptr<Shape> makeShape(Vec3 scale) const override;
    Bounds measure() const override;
    void triangulate(std::vector<Vec3>& corners) const override;

    Vec3 center_;
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void describe(Type<CapsuleCollider>& type);

    Vec3 center() const { return center_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    void setCenter(Vec3 center);
    void setRadius(float radius);
    void setHeight(float height);

private:
    std::unique_ptr<Shape> makeShape(Vec3 scale) const override;
    Bounds measure() const override;
    void triangulate(std::vector<Vec3>& corners) const override;

    Vec3 center_;
    float radius_ = 0.5f;
    float height_ = 2; ///< from tip to tip
    Axis axis_ = Axis::Y;
};

/// The triangles of a mesh; its convex hull when it is Convex or a trigger. On a dynamic body it must be Convex.
class MeshCollider : public Collider {
public:
    static void describe(Type<MeshCollider>& type);

    const Ref<Mesh>& mesh() const { return mesh_; }
    void setMesh(const Ref<Mesh>& mesh);

private:
    std::unique_ptr<Shape> makeShape(Vec3 scale) const override;
    Bounds measure() const override;
    void triangulate(std::vector<Vec3>& corners) const override;

    Ref<Mesh> mesh_;
    bool convex_ = false;
};

/// Two solids touch, and at least one belongs to a dynamic body. It is told to the object of each one's body, or to
/// the collider's own where there is no body.
struct Collision {
    Collider& own;
    Collider& other;
    Vec3 point; ///< the deepest point of contact, on the other's surface
    Vec3 normal; ///< away from the other
};

}
