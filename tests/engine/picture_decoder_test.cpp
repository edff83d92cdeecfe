// The decode worker: pictures queued are decoded in the background (or a queue step at a time
// where there are no threads) and taken on the main thread, waited for when a frame needs them.
#include "engine/pictures/picture_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tree_test_support.h"

namespace {

using engine::PictureDecoder;

engine::Bytes solidPng(int width, int height) {
    return tree_test::encodePng(
        width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 90));
}

class PictureDecoderTest : public ::testing::TestWithParam<bool> {};

TEST_P(PictureDecoderTest, QueuedPicturesAreTakenDecodedWaitedForWhenNeeded) {
    PictureDecoder decoder(GetParam());
    for (int i = 1; i <= 20; ++i) decoder.queue("p" + std::to_string(i), solidPng(i, 2 * i));
    decoder.queue("broken", engine::Bytes{1, 2, 3});
    decoder.queue("p3", solidPng(1, 1));  // already queued: the first bytes stand
    EXPECT_TRUE(decoder.has("p20"));

    // Taken in any order, whatever the worker got to: each one once, with its own size.
    for (int i : {20, 1, 7, 3}) {
        auto result = decoder.take("p" + std::to_string(i));
        ASSERT_TRUE(result && result->ok()) << i;
        EXPECT_EQ(result->picture->width, i);
        EXPECT_EQ(result->picture->height, 2 * i);
        EXPECT_FALSE(decoder.take("p" + std::to_string(i)).has_value());
    }
    auto broken = decoder.take("broken");
    ASSERT_TRUE(broken.has_value());
    EXPECT_FALSE(broken->ok());
    EXPECT_NE(broken->error.find("broken"), std::string::npos) << broken->error;

    EXPECT_FALSE(decoder.take("never queued").has_value());
    decoder.drop("p5");
    EXPECT_FALSE(decoder.has("p5"));
    EXPECT_FALSE(decoder.take("p5").has_value());
    decoder.dropAll();
    EXPECT_FALSE(decoder.take("p6").has_value());
    // A dropped name can be asked for again.
    decoder.queue("p5", solidPng(5, 5));
    auto again = decoder.take("p5");
    ASSERT_TRUE(again && again->ok());
    EXPECT_EQ(again->picture->height, 5);
}

INSTANTIATE_TEST_SUITE_P(WorkerOrNot, PictureDecoderTest, ::testing::Bool(),
                         [](const auto& run) { return run.param ? "Worker" : "MainThread"; });

TEST(PictureDecoderSteps, WithoutAWorkerEachStepDecodesTheOldestPicture) {
    PictureDecoder decoder(false);
    decoder.queue("a", solidPng(4, 4));
    decoder.queue("b", solidPng(8, 8));
    EXPECT_EQ(decoder.decodedCount(), 0);  // nothing happens behind the frame's back
    decoder.decodeSome();
    EXPECT_EQ(decoder.decodedCount(), 1);
    EXPECT_TRUE(decoder.has("a"));
    auto a = decoder.take("a");
    ASSERT_TRUE(a && a->ok());
    EXPECT_EQ(decoder.decodedCount(), 1);  // "a" was waiting, not decoded again
    decoder.decodeSome();
    decoder.decodeSome();  // an empty queue: nothing
    EXPECT_EQ(decoder.decodedCount(), 2);
}

}  // namespace
