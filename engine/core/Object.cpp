#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

/// Never freed: links held by singletons let go while the process ends.
std::vector<Object*>& unheldObjects()
{
    static auto* objects = new std::vector<Object*>();
    return *objects;
}

} // namespace

Object::Object()
{
    unheldObjects().push_back(this);
}

Object::~Object()
{
    unwatch(m_beacon);
}

void Object::setRetired(bool retired)
{
    m_retired = retired;
    if (m_beacon) {
        m_beacon->object = retired ? nullptr : this;
    }
}

void Object::destroyUnheld()
{
    // Destroying an object lets go of others, which join the list.
    auto& objects = unheldObjects();
    while (!objects.empty()) {
        Object* object = objects.back();
        objects.pop_back();
        if (object->m_holders > 0) {
            object->m_awaitingSweep = false;
        } else {
            object->setRetired(true);
            delete object;
        }
    }
}

void Object::letGo()
{
    if (--m_holders == 0 && !m_awaitingSweep) {
        m_awaitingSweep = true;
        unheldObjects().push_back(this);
    }
}

Object::Beacon* Object::watch()
{
    if (!m_beacon) {
        m_beacon = new Beacon{m_retired ? nullptr : this, 1};
    }
    ++m_beacon->users;
    return m_beacon;
}

void Object::unwatch(Beacon* beacon)
{
    if (beacon && --beacon->users == 0) {
        delete beacon;
    }
}

} // namespace engine
