// Reference counting. An object lives while a Strong link holds it, and in any case until the end of the frame, so a
// plain pointer is safe for the rest of the frame in which it was obtained. Main thread only.
#pragma once

#include <cstddef>
#include <utility>

namespace engine {

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Second phase of creation; see make(). A class hides it with a public init of its own, with any parameters.
    bool init() { return true; }

    /// While an object is retired, every Weak link to it reads as none, although it may still be alive.
    void setRetired(bool retired);
    bool isRetired() const { return m_retired; }

    /// Destroys the objects that nothing holds. The stage calls it at the end of each frame.
    static void destroyUnheld();

private:
    template <class T>
    friend class Strong;
    template <class T>
    friend class Weak;

    /// What Weak links point at; it outlives the object while one of them remains.
    struct Beacon {
        Object* object;
        int users;
    };

    void hold() { ++m_holders; }
    void letGo();
    Beacon* watch();
    static void unwatch(Beacon* beacon);

    Beacon* m_beacon = nullptr;
    int m_holders = 0;
    bool m_awaitingSweep = true;
    bool m_retired = false;
};

/// Constructs a T and calls its init(args...). Null when init fails. Unless a parent or a Strong link takes the
/// object, it is destroyed at the end of the frame.
template <class T, class... Args>
T* make(Args&&... args)
{
    T* object = new T();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// An owning link that is used like a pointer. T may be incomplete where the link is only declared.
template <class T>
class Strong {
public:
    Strong() = default;
    Strong(std::nullptr_t) {}
    Strong(T* pointer) : m_pointer(pointer), m_object(pointer) { hold(); }
    Strong(const Strong& other) : m_pointer(other.m_pointer), m_object(other.m_object) { hold(); }
    Strong(Strong&& other) noexcept { swap(other); }
    ~Strong()
    {
        if (m_object) {
            m_object->letGo();
        }
    }
    Strong& operator=(Strong other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    operator T*() const { return m_pointer; }

private:
    void hold()
    {
        if (m_object) {
            m_object->hold();
        }
    }
    void swap(Strong& other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

    T* m_pointer = nullptr;
    Object* m_object = nullptr;
};

/// A link that does not own, used like a pointer: null once the object is retired or destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : m_pointer(pointer), m_beacon(pointer ? static_cast<Object*>(pointer)->watch() : nullptr) {}
    Weak(const Weak& other) : m_pointer(other.m_pointer), m_beacon(other.m_beacon)
    {
        if (m_beacon) {
            ++m_beacon->users;
        }
    }
    Weak(Weak&& other) noexcept { swap(other); }
    ~Weak() { Object::unwatch(m_beacon); }
    Weak& operator=(Weak other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return m_beacon && m_beacon->object ? m_pointer : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    void swap(Weak& other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_beacon, other.m_beacon);
    }

    T* m_pointer = nullptr;
    Object::Beacon* m_beacon = nullptr;
};

} // namespace engine
