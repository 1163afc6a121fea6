/*
 * Steps the stage and gives game code its services. The constructor publishes the object through
 * one static pointer, which accessors such as stage() and files() follow unchecked, so they may be
 * called only while a Runtime exists. Work from other threads waits in a queue under a mutex until
 * frame runs it, ahead of the stage's own updates.
 */
#include "engine/Runtime.h"

#include "engine/core/Log.h"
#include "engine/io/ContentFile.h"
#include "engine/scene/Canvas.h"

#include <mutex>

namespace engine {
namespace {

Runtime* runtime = nullptr;

/// Never freed: a request's thread may still hand in its result while the process ends.
struct MainThreadQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;

    static MainThreadQueue& instance()
    {
        static auto* queue = new MainThreadQueue();
        return *queue;
    }

    // Emptying the list under the lock lets frame run the tasks without holding it: a task may
    // call runOnMainThread without a deadlock, and what it adds waits for the next frame.
    std::vector<std::function<void()>> takeAll()
    {
        const std::lock_guard lock(mutex);
        return std::exchange(tasks, {});
    }
};

} // namespace

Runtime::Runtime(const Platform& platform)
    : m_platform(platform), m_files(platform.contentDir, platform.writableDir),
      m_settings(m_files.writablePath() + "settings.json"), m_audio(platform.mixer)
{
    // Set before the loading below, so that the accessors already work during it.
    runtime = this;
    m_pictures.loadIndex("pictures.xml");
    loadStrings();
}

Runtime::~Runtime()
{
    // Tasks still waiting are destroyed without being run.
    MainThreadQueue::instance().takeAll();
    // Cleared while the pointer is still set, so that nodes can reach the services as they go.
    m_stage.clear();
    runtime = nullptr;
}

void Runtime::frame(float dt, Canvas* canvas)
{
    // Queued tasks are kept during a suspension and run in the first frame after it.
    if (m_stage.isSuspended()) {
        return;
    }
    for (const auto& task : MainThreadQueue::instance().takeAll()) {
        task();
    }
    m_stage.advance(dt);
    if (canvas) {
        draw(*canvas);
    }
    m_stage.finishFrame(dt);
}

void Runtime::draw(Canvas& canvas)
{
    canvas.begin(m_stage.sceneNumber());
    m_stage.draw(canvas);
    canvas.end();
}

void Runtime::loadStrings()
{
    pugi::xml_document document;
    if (!loadXml("strings.xml", document)) {
        return;
    }
    for (const pugi::xml_node entry : document.document_element().children("string")) {
        m_strings.insert_or_assign(entry.attribute("key").value(), entry.text().get());
    }
}

Stage& stage()
{
    return runtime->m_stage;
}

Files& files()
{
    return runtime->m_files;
}

Settings& settings()
{
    return runtime->m_settings;
}

SecretStore& secrets()
{
    return runtime->m_platform.secrets;
}

Audio& audio()
{
    return runtime->m_audio;
}

HttpClient& http()
{
    return runtime->m_platform.http;
}

Pictures& pictures()
{
    return runtime->m_pictures;
}

FontLibrary& fonts()
{
    return runtime->m_platform.fonts;
}

const std::string& localized(std::string_view key)
{
    static const std::string kNone;
    const auto found = runtime->m_strings.find(key);
    if (found == runtime->m_strings.end()) {
        reportMissing("string", key);
        return kNone;
    }
    return found->second;
}

void runOnMainThread(std::function<void()> task)
{
    auto& queue = MainThreadQueue::instance();
    const std::lock_guard lock(queue.mutex);
    queue.tasks.push_back(std::move(task));
}

} // namespace engine
