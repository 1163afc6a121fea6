/*
 * Runs an Xvfb server for as long as the object lives, and drives and watches it from outside. The
 * constructor waits for the display's name, which xdotool and the programs under test need to
 * connect. Clicks and keys go out through one xdotool call each, while the colour shares are
 * counted afresh from the screen file that the server keeps in the temporary folder.
 */
#include "host/VirtualDisplay.h"

#include "engine/Engine.h"

#include <csignal>
#include <regex>

using namespace engine;

namespace {

constexpr int kWidth = static_cast<int>(kScreenSize.width);
constexpr int kHeight = static_cast<int>(kScreenSize.height);

} // namespace

// Without -noreset the server would start over whenever its last client left, as each short
// xdotool run may be.
VirtualDisplay::VirtualDisplay()
    : m_server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", m_folder.path(), "-screen", "0",
                format("%dx%dx24", kWidth, kHeight)},
               m_folder.path() + "/server.txt")
{
    // The server picks a free number, and prints it on a line of its own once it takes connections.
    eventually([this, numberLine = std::regex("(?:^|\n)([0-9]+)\n")] {
        // The newline must follow the digits, or a half-written "99" could be taken for display 9.
        const std::string output = m_server.output();
        if (std::smatch match; std::regex_search(output, match, numberLine)) {
            m_name = ":" + match.str(1);
        }
        // A server that has died ends the wait at once; the empty name then tells of the failure.
        return !m_name.empty() || !m_server.isRunning();
    });
    if (m_name.empty()) {
        throw std::runtime_error("Xvfb did not start: " + m_server.output());
    }
}

VirtualDisplay::~VirtualDisplay()
{
    // Asked to go rather than killed, it removes its socket.
    m_server.signal(SIGTERM);
    m_server.exitCode();
}

void VirtualDisplay::click(Vec2 point)
{
    xdotoolAt(point, {"click", "1"});
}

void VirtualDisplay::press(Vec2 point, const std::string& key)
{
    xdotoolAt(point, {"key", key});
}

void VirtualDisplay::xdotoolAt(Vec2 point, std::vector<std::string> action)
{
    // X counts y downwards from the top, so a point 70 above the bottom goes to kHeight - 70.
    std::vector<std::string> command{"xdotool", "mousemove", format("%.0f", point.x),
                                     format("%.0f", kHeight - point.y)};
    command.insert(command.end(), action.begin(), action.end());
    ChildProgram mouse(command, m_folder.path() + "/mouse.txt", {{"DISPLAY", m_name}});
    if (mouse.exitCode() != 0) {
        throw std::runtime_error("xdotool failed: " + mouse.output());
    }
}

double VirtualDisplay::greenShare() const
{
    return shareOf(
        [](unsigned char red, unsigned char green, unsigned char blue) { return green > std::max(red, blue); });
}

double VirtualDisplay::litShare() const
{
    // The bytes are added as int, so 200 + 56 is 256 and does not wrap to 0.
    return shareOf([](unsigned char red, unsigned char green, unsigned char blue) { return red + green + blue > 0; });
}

double VirtualDisplay::shareOf(const Colour& colour) const
{
    // The server keeps the screen in this file: a header, and then blue, green, red and a spare byte for each pixel.
    constexpr std::size_t kPixels = std::size_t{kWidth} * kHeight;
    constexpr std::size_t kPixelSize = 4;
    const std::string file = readFile(m_folder.path() + "/Xvfb_screen0").value();
    // Counting back from the end skips the header, whatever its length.
    const std::string_view pixels = std::string_view(file).substr(file.size() - kPixels * kPixelSize);
    int matching = 0;
    for (std::size_t at = 0; at < pixels.size(); at += kPixelSize) {
        const auto channel = [&](std::size_t index) { return static_cast<unsigned char>(pixels[at + index]); };
        matching += colour(channel(2), channel(1), channel(0)) ? 1 : 0;
    }
    return static_cast<double>(matching) / kPixels;
}
