/*
 * Runs one bake from the command line. The options become a Bake over the sources and the cache,
 * which goes to bakeContent or, once a preview file is named, to writePreview instead. Whichever
 * ran, the Bake's report is printed last, and its errors decide the exit code.
 */
#include "bake/Bake.h"
#include "bake/Preview.h"

#include <CLI/CLI.hpp>
#include <glib.h>

#include <iostream>

int main(int argc, char** argv)
try {
    std::string source = "content";
    std::string out = "build/content";
    std::string cache = std::string(g_get_user_cache_dir()) + "/vale-bake";
    std::string previewFile;
    std::vector<std::string> patterns;
    double zoom = 1;

    CLI::App app("Turns the game's content sources into the files that it loads.");
    app.add_option("--source", source, "The sources")->check(CLI::ExistingDirectory)->capture_default_str();
    app.add_option("--out", out, "Where the baked files go")->capture_default_str();
    app.add_option("--cache", cache, "Rendered drawings; may be shared or deleted")->capture_default_str();
    auto* preview =
        app.add_option("--preview", previewFile, "Write a contact sheet to this PNG file instead of baking");
    app.add_option("--zoom", zoom, "The contact sheet's pixels per point")->check(CLI::PositiveNumber)->needs(preview);
    app.add_option("names", patterns, "Pictures, source files or armature[:animation] to preview, with * and ?")
        ->needs(preview);
    // The macro returns from main itself when parsing ends the run, as with --help or a bad
    // option, so nothing below happens then.
    CLI11_PARSE(app, argc, argv);

    bake::Bake bake(source, cache);
    if (previewFile.empty()) {
        const int written = bake::bakeContent(bake, out);
        std::cout << "Content baked: " << bake.drawings.size() << " pictures, " << written << " files written\n";
    } else {
        bake::writePreview(bake, patterns, zoom, previewFile);
    }
    for (const std::string& warning : bake.report.warnings()) {
        std::cerr << "warning: " << warning << '\n';
    }
    for (const std::string& error : bake.report.errors()) {
        std::cerr << "error: " << error << '\n';
    }
    // Warnings alone still give 0; a single error gives 1, the same code as an exception caught
    // below.
    return bake.report.errors().empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
