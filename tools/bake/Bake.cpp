/*
 * Turns the manifests under the content folder into an asset tree. Each manifest is parsed and
 * flattened into jobs, one for each asset line, which carry the folder and source position
 * gathered on the way down. The jobs are planned into steps in parallel, the cache makes the
 * steps, and their results are then added to the tree. A failure in parsing, planning or making
 * comes before the tree is opened, so it leaves the tree alone.
 */
#include "bake/Bake.h"

#include <deque>

#include "bake/base/Error.h"
#include "bake/base/Parallel.h"
#include "bake/base/Text.h"
#include "bake/base/Xml.h"
#include "bake/plan/Cache.h"
#include "bake/plan/Tree.h"
#include "bake/recipes/Recipes.h"

namespace bake {
namespace {

using Recipe = Steps (*)(const Line&);

const std::map<std::string, Recipe> kRecipes = {
    {"picture", planPictures}, {"pictures", planPictures}, {"frames", planPictures},
    {"atlas", planAtlas},      {"copy", planCopy},         {"font", planFont},
    {"speech", planSpeech},    {"music", planMusic},       {"effect", planEffect},
    {"story", planStory},      {"coloring", planColoring}, {"video", planVideo},
};

struct Manifest {
    std::string name;  ///< Its path within the content.
    fs::path file;
    // Must stay the exact text that was parsed, since collectJobs turns node offsets into line
    // numbers by counting in it.
    std::string text;
    pugi::xml_document document;
};

/// A line that makes assets, and where in the tree they go.
struct Job {
    Line line;
    fs::path folder;
    std::string manifest;
    std::string place;
    Steps steps;
};

// The set sorts the paths. Directory iteration has no fixed order, and jobs are planned and added
// in the order found here.
std::set<fs::path> findManifests(const fs::path& content) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (entry.path().filename() == "manifest.xml") files.insert(entry.path());
    }
    return files;
}

void collectJobs(const Manifest& manifest, const Line& group, fs::path folder,
                 std::vector<Job>& jobs) {
    within(manifest.file, [&] { group.allowOnly({"path"}); });
    // A missing path attribute reads as empty. The folder is passed by value, so siblings are not
    // affected: "a" holding "b" gives "a/b" for the inner lines only.
    folder /= group.node.attribute("path").value();
    for (const Line& line : group.children()) {
        if (line.kind() == "folder") {
            collectJobs(manifest, line, folder, jobs);
            continue;
        }
        const int number = lineAt(manifest.text, line.node.offset_debug());
        jobs.push_back(
            {line, folder, manifest.name, manifest.file.string() + ":" + std::to_string(number)});
    }
}

Steps plan(const Line& line) {
    const auto recipe = kRecipes.find(line.kind());
    if (recipe == kRecipes.end()) throw Error("a manifest has no <" + line.kind() + ">");
    return recipe->second(line);
}

}  // namespace

size_t bakeAll(const Options& options) {
    // The content folder's own name takes part in the match, so "a/manifest.xml" is searched as
    // "content/a/manifest.xml".
    const auto isChosen = [&](const std::string& manifest) {
        return (options.content.filename() / manifest).string().find(options.only) !=
               std::string::npos;
    };

    Library library(options.content);
    // Lines hold nodes that point into these documents. A deque does not move its elements as it
    // grows, and it outlives the planning.
    std::deque<Manifest> manifests;
    std::vector<Job> jobs;
    for (const fs::path& file : findManifests(options.content)) {
        const std::string name = file.lexically_relative(options.content);
        if (!isChosen(name)) continue;
        Manifest& manifest = manifests.emplace_back(Manifest{name, file, readFile(file)});
        manifest.document = within(file, [&] { return parseXml(manifest.text); });
        const Line root{manifest.document.document_element(), file.parent_path(), library,
                        options.threads};
        collectJobs(manifest, root, "", jobs);
    }
    if (manifests.empty() && !options.only.empty()) {
        throw Error("no manifest has " + quote(options.only) + " in its path");
    }

    // Each call writes only its own job and the vector no longer grows, so the jobs need no lock.
    parallelFor(jobs.size(), options.threads, [&](size_t i) {
        jobs[i].steps = within(jobs[i].place, [&] { return plan(jobs[i].line); });
    });

    Cache cache(options.cache);
    // Wanted steps are gathered from all jobs before anything is made, and resultOf is asked only
    // afterwards.
    for (const Job& job : jobs) {
        for (const Step& step : job.steps) cache.want(step, job.place);
    }
    const size_t made = cache.make(options.threads);

    Tree tree(options.out);
    for (const Job& job : jobs) {
        for (const Step& step : job.steps) {
            within(job.place, [&] { tree.add(cache.resultOf(step), job.folder, job.manifest); });
        }
    }
    tree.update(isChosen);
    return made;
}

}  // namespace bake
