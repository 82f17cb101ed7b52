/*
 * Lays out the play field once, and the order of the calls is the drawing order: what is added
 * later covers what came before. Pipe backs and rats therefore go in early and pipe fronts late,
 * with the slingshot's acorns between them. The trajectory is made first because the slingshot
 * needs it, but it joins the field later.
 */
#include "app/games/AcornScramble/Street.h"

#include "app/Pellmark.h"

namespace qb::slingshot {

Street::Street(Sprite& field, const Clips& clips, PhysicsWorld& world)
    : trajectory(make<Trajectory>(clips, world)) {
    const auto picture = [&](const char* name, Point at = {}) {
        return field.place<Image>(at, clips.assets.getTexture(name));
    };
    // A deque does not move its elements as it grows, so the `this` that a pipe hands to its
    // tweens stays valid.
    for (const PipeRules& rules : kPipes) pipes.emplace_back(rules, clips);

    const auto sky = picture("Sky");
    clouds = picture("Clouds");
    const Rect background = picture("BG")->bounds();
    // Centres the sky: one 200 wider than the background starts at -100.
    sky->x = (background.width - sky->width()) / 2;
    picture("BG_OL");
    picture("Boxes", {260, 587});
    slingshot = field.add<Slingshot>(clips, trajectory);

    for (const Pipe& pipe : pipes) field.addChild(pipe.back);
    for (const Pipe& pipe : pipes) field.addChild(pipe.rat);
    picture("NUTS_UL", {1102, 640});
    scoreNut = picture("Acorn", kScoreNutAt);
    picture("PIPE_OL", {1065, 150});
    picture("NUTS_OL", {1070, 640});

    field.addChild(trajectory);
    counter = field.add<ScoreCounter>(clips.assets);
    pigeon = field.add<Pigeon>(clips);
    firstAcorns = field.add<Sprite>();
    bonusOverlay = picture("Bonus", {100, -30});
    // It is only faded, not removed, and could otherwise still take touches meant for the
    // slingshot beneath it.
    bonusOverlay->touchable = false;

    for (const Pipe& pipe : pipes) field.addChild(pipe.front);
    picture("WallMask")->touchable = false;
    bonusAcorns = field.add<Sprite>();
    picture("SewerMask", {background.width / 2 - 30, background.height - 26});
    stars = field.add<ParticleEmitter>(clips.assets.getTexture("STAR"), false);
}

void Street::driftClouds() {
    clouds->x -= 1;
    if (clouds->bounds().right() < 0) clouds->x = Pellmark::STAGE_WIDTH;
}

}  // namespace qb::slingshot
