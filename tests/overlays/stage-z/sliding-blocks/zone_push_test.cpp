// The zone-filtered push of an object onto the stage's record stack.
#include "tests/support/machine.h"

namespace test {
namespace {

// stage Z: contact_stack_push puts the record on "the record stack".
constexpr Address contact_stack_push = 0x8010E5C4;

// The answer tells the caller whether the record was pushed; sliding_block_test holds back the
// start of its slide when it is 0.
TEST(ZonePush, PushesObjectsInTheSelectedZones) {
    const Record object = record(2);
    const Scene scene{"stage-z-01", 0x8012B118, {object}};
    // The selector is not simply compared for equality: 2 accepts zones 0 and 3 but not 4, while 5
    // and 0 are shown accepting their own number and refusing a neighbour. Only the first tuple
    // spells out its type, and the other braces take theirs from it.
    for (const auto& [selector, zone_number, accepted] : {std::tuple{2, 0, true},
                                                          {2, 3, true},
                                                          {2, 4, false},
                                                          {5, 5, true},
                                                          {5, 4, false},
                                                          {0, 0, true},
                                                          {0, 1, false}})
        play(scene, {{.name = "zone",
                      .given = {{mem.u8(0x1F800207), selector}, {object.u8(0x2A), zone_number}},
                      .calls = accepted ? Calls{{contact_stack_push, object}} : Calls{},
                      .result = accepted ? 1 : 0}});
    // For selector 5 the selector byte is loaded twice before the zone, so keeping the first load
    // in a variable would change the accesses.
    play(scene, {{.name = "selector 5, read again before the zone",
                  .given = {{mem.u8(0x1F800207), 5}, {object.u8(0x2A), 5}},
                  .accesses = {load(mem.u8(0x1F800207)), load(mem.u8(0x1F800207)), load(object.u8(0x2A)),
                               contact_stack_push}}});
}

}  // namespace
}  // namespace test
