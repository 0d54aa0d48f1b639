// Whether ref_position lies in the region of an actor's variant while main_actor's byte +0x164 is 1: an x
// range for variant 3, a z bound for variant 4. Its four bodies leave to each other through the host.
#include "overlays/stage-e/position-tests/position_tests.h"

namespace position_tests {
namespace {

constexpr u8 region_byte_164 = 1;  // the value of main_actor's byte +0x164 under which the test runs
constexpr u8 x_range_variant = 3, z_bound_variant = 4;
constexpr u16 region_from_x = 17101, region_x_span = 899;  // up to 17999
constexpr s16 region_before_z = 6800;

/// Any other variant answers the 4 that its second comparison left in v0.
Answer reference_in_region() {
    constexpr Ref<Actor> self{a0};
    constexpr Int byte_164{v1}, variant{a0}, x{v0}, z{v0};

    ROUTINE(0x8011A03C, 5) {
        v0 = main_actor_page;
        byte_164 = main_actor->byte_164();
        v0 = region_byte_164;
        {
            const bool runs = byte_164 == v0;
            v0 = x_range_variant;
            if (runs) goto by_variant;
        }
        BLOCK(0x8011A050, 2);
        return ret(0);

    by_variant:
        BLOCK(0x8011A058, 4);
        variant = self->variant();
        {
            const bool x_range = variant == v0;
            v0 = scratchpad;
            if (x_range) goto x_range_test;
        }
        BLOCK(0x8011A068, 3);
        v0 = z_bound_variant;
        if (variant == v0) goto z_bound_test;
        BLOCK(0x8011A074, 2);
        return ret();

    x_range_test:
        BLOCK(0x8011A07C, 5);
        x = u16(ref_position->x());
        x = x - region_from_x;
        return ret(u32(x) < region_x_span);

    z_bound_test:
        BLOCK(0x8011A090, 4);
        v0 = scratchpad;
        z = ref_position->z();
        return ret(z < region_before_z);
    }
}

}  // namespace
}  // namespace position_tests

BODY(stage_e, func_8011A03C, position_tests::reference_in_region());
