/*
 * Builds particle systems from short XML descriptions and advances them in steps of a sixtieth of
 * a second. The first tests count living particles while emission starts, ends or is stopped. The
 * flight test records what is painted and compares position, size and tint with values worked out
 * by hand. Descriptions with missing or senseless numbers must leave the system empty.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/particles/ParticleSystem.h"
#include "platform/text/RecordingPainter.h"

namespace qb {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    // Replaces `system` with one built from these elements. A failed ASSERT leaves only this
    // method, so the calling test would go on with the old system or none.
    void describe(const std::string& elements) {
        auto document = make<pugi::xml_document>();
        ASSERT_TRUE(document->load_string(("<particles>" + elements + "</particles>").c_str()));
        system = make<ParticleSystem>(document, Texture::fromColor(8, 8, opaque(kWhite)));
    }

    void run(double seconds) {
        // Rounding keeps a product such as 0.6 * 60 from losing a frame when it falls just below a
        // whole number.
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
            system->advanceTime(1.0 / 60);
        }
    }

    // Declared before the system and so destroyed after it.
    RandomSource random{1};
    Ref<ParticleSystem> system;
};

// Twenty particles that live one second each make a steady stream of 20 a second.
constexpr auto kStream = R"(<maxParticles value="20"/><particleLifeSpan value="1"/>)";

TEST_F(ParticleSystemTest, EmitsEvenlyForItsDurationAndThenDiesAway) {
    describe(kStream);
    run(1);
    EXPECT_EQ(system->numParticles(), 0);

    // Half a second gives 10 particles, and from one second on births and deaths balance near 20.
    // At 3.5 seconds only those born in the last half second of emission remain, about 10, and at
    // 4.1 seconds the last has died.
    system->start(3);
    run(0.5);
    EXPECT_NEAR(system->numParticles(), 10, 1);
    run(2.4);
    EXPECT_NEAR(system->numParticles(), 19, 1);
    EXPECT_TRUE(system->isEmitting());
    run(0.6);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_NEAR(system->numParticles(), 10, 2);
    run(0.6);
    EXPECT_EQ(system->numParticles(), 0);
}

TEST_F(ParticleSystemTest, StoppingKeepsOrClearsTheParticlesUnderWay) {
    describe(kStream);
    system->start();
    run(100);
    system->stop();
    EXPECT_FALSE(system->isEmitting());
    EXPECT_GT(system->numParticles(), 0);
    // A plain stop() lets living particles finish; passing true removes them at once, so nothing
    // is painted.
    system->stop(true);
    EXPECT_TRUE(RecordingPainter(system).drawn.empty());
}

TEST_F(ParticleSystemTest, AParticleFliesFallsAndChangesAsDescribed) {
    describe(R"(<maxParticles value="1"/><particleLifeSpan value="2"/>
                <angle value="180"/><speed value="50"/><gravity x="0" y="100"/>
                <startParticleSize value="40"/><finishParticleSize value="20"/>
                <startColor red="1" green="0" blue="0"/><finishColor red="1" green="0" blue="1"/>)");
    system->emitter = {300, 200};
    system->start();
    // With one particle and a life of two seconds, one is due every two seconds, so this step
    // brings the first to life at its end. The emitter then moves away, which must not drag the
    // particle along.
    system->advanceTime(2);
    system->emitter = {};
    run(1);

    const auto drawn = RecordingPainter(system).drawn;
    ASSERT_EQ(drawn.size(), 1u);
    // One second at 50 to the left gives 300 - 50 = 250, and the fall is half of 100, so 200 + 50
    // = 250. Halfway through its life the size is 30, between 40 and 20, and blue has risen to
    // about 0x80.
    EXPECT_NEAR(drawn[0].area.centre().x, 250, 1);
    EXPECT_NEAR(drawn[0].area.centre().y, 250, 1);
    EXPECT_NEAR(drawn[0].area.width, 30, 0.1);
    EXPECT_NEAR(drawn[0].tint, 0xFF0080, 1);
    // Particles take no touches, even at the centre of one.
    EXPECT_EQ(system->hitTest({250, 250}), nullptr);
}

TEST_F(ParticleSystemTest, AnEmptyOrSenselessDescriptionEmitsNothing) {
    // An absent, negative, oversized or non-numeric value must neither fail nor loop; it simply
    // yields no particles.
    for (const char* elements :
         {"", R"(<maxParticles value="-5"/><particleLifeSpan value="1"/>)",
          R"(<maxParticles value="1e99"/><particleLifeSpan value="nan"/>)"}) {
        describe(elements);
        system->start();
        run(1);
        EXPECT_EQ(system->numParticles(), 0) << elements;
    }
}

}  // namespace
}  // namespace qb
