// The four-variant object's main states, and its spawner.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-z/four-variant-object/four_variant_object.h"

namespace four_variant_object {
namespace {

constexpr int variant_1_half_68 = 86, variant_2_half_68 = 37, variant_3_half_68 = 134;
constexpr int variant_2_80040B48_a0 = 26;
// Bits that finish() sets in progress_800BFA08. Variant 0 records its end in another byte,
// progress_800BF9BA.
constexpr u8 variant_2_finished = 0x04, variant_3_finished = 0x08;

constexpr Routine finish_variant_1{0x80112778};

constexpr Ref<FourVariantObject> self{s0};
constexpr Int variant{v1}, kept_variant{s1};
constexpr Int one{a0};  // the entry block leaves 1 here, and two calls take it for their record

// Variant 0 gets its resource and its own clearing; variants 1 to 3 share one block of stores and
// differ only in +0x68. A variant of variant_count or more stores nothing here but still advances
// the main state, and run() then does nothing for it.
Answer set_up() {
    constexpr Int half_68{v0};

    SECTION(0x80112948) {
        BLOCK(0x80112948, 4);
        if ((variant = self->variant()) == variant_0) {
            BLOCK(0x8011298C, 8);
            self->resource() = resource_ptr_table[variant_0_resource];
            CALL(resident_80077B38(one.as<Record>(), table_80140E40, 0), 0x801129AC, 10);
            clear_variant_0(self);
            CALL(resident_8004B354(self, 0), 0x801129D4, 2);
        } else {
            BLOCK(0x80112958, 2);
            if (variant < variant_count) {
                BLOCK(0x80112960, 11);
                self->half_82() = 80;
                self->half_86() = 80;
                self->kind_active_byte() = 1;
                self->byte_47() = 0;
                self->half_5A() = 0;
                self->half_5C() = 0;
                self->half_80() = 40;
                self->half_84() = 40;
                BLOCK(0x801129DC, 4);
                if (variant == variant_1) {
                    BLOCK(0x801129FC, 3);
                    half_68 = variant_1_half_68;
                } else {
                    BLOCK(0x801129EC, 2);
                    // The value for variant 3 is loaded first and replaced if the variant is 2, so
                    // variant 2 ends with 37 and variant 3 keeps 134.
                    half_68 = variant_3_half_68;
                    if (variant == variant_2) {
                        BLOCK(0x801129F4, 2);
                        half_68 = variant_2_half_68;
                    }
                }
                BLOCK(0x80112A08, 1);
                self->half_68() = half_68;
            }
        }
        JOIN(0x80112A0C, 4);
        ++self->main_state();
        return done();
    }
}

// Runs each frame for variant 0. The mode chooses between following the parent every time and a
// set-up done once; any other mode goes straight on to the two calls at the end.
Answer run_variant_0() {
    SECTION(0x80112A2C) {
        BLOCK(0x80112A2C, 5);
        if (progress_800BF816 == 0) {
            BLOCK(0x80112A40, 2);
            // This goes past finish(), so ending this way does not set variant_0_finished, and the
            // two per-frame calls are skipped for this run too.
            self->main_state() = MainState::resident_step;
            return done();
        }
        BLOCK(0x80112A48, 6);
        SELECT(self->mode())
        WHEN(follows_parent) {
            BLOCK(0x80112A60, 12);
            follow_parent(self);
        }
        WHEN(sets_up_once) {
            BLOCK(0x80112A90, 4);
            // The flag makes this block run once. Variant 1 uses the same field to end its
            // copying, so its meaning depends on the variant.
            if (self->one_time_flag() == 0) {
                BLOCK(0x80112AA0, 39);
                self->half_80() = 32;
                self->one_time_flag() = 1;
                self->kind_active_byte() = 1;
                self->half_82() = 64;
                self->half_84() = 64;
                // Reads back the 32 stored above, so a1 is 64 - 32 = 32. The store to +0x80 has to
                // come before this line.
                a1 = 64 - self->half_80();
                self->half_86() = 128;
                CALL(resident_80041194(one.as<Actor>(), a1, 0, 0), 0x80112B3C, 2);
                self->half_5A() = mode_1_half_5A;
            }
        }
        JOIN(0x80112B44, 2);
        CALL(resident_8007778C(self), 0x80112B4C, 3);
        CALL(resident_8004B374(self, 0), 0x80112B58, 2);
        return done();
    }
}

/// Copies its linked record's byte +0x2A and position until that record's main state is 2 or more.
Answer copy_linked_record() {
    constexpr Ref<Actor> q{v1};

    SECTION(0x80112B78) {
        BLOCK(0x80112B78, 4);
        // Once the flag is nonzero the object keeps the last position it copied.
        if (self->one_time_flag() != 0) return done();
        BLOCK(0x80112B88, 4);
        if ((q = self->linked_record_14()) != 0) {
            BLOCK(0x80112B98, 12);
            self->byte_2A() = q->byte_2A();
            self->x() = u16(q->x());
            self->y() = u16(q->y());
            self->z() = u16(q->z());
            // The test follows the copy, so the run that finds the linked record in state 2 still
            // takes its position once more before the flag is raised. With no linked record, the
            // flag is raised on the first run.
            if (q->main_state() < Life::state_2) return done();
        }
        BLOCK(0x80112BC8, 3);
        ++self->one_time_flag();
        return done();
    }
}

// Variants 1 to 3 end in resident_8007778C; variant 1 first updates its position, so the call
// comes after this frame's copy. An early return inside copy_linked_record() ends only that step,
// and the call is still made. Only variant 0 can change the main state here.
Answer run() {
    SECTION(0x80112A1C) {
        BLOCK(0x80112A1C, 4);
        if ((variant = self->variant()) == variant_0) {
            RUN(0x80112A2C, 0x80112B58, run_variant_0());
            return done();
        }
        BLOCK(0x80112B60, 3);
        if (variant == variant_1) {
            RUN(0x80112B78, 0x80112BC8, copy_linked_record());
        } else {
            BLOCK(0x80112B6C, 3);
            if (variant >= variant_count) return done();
        }
        BLOCK(0x80112BD4, 2);
        CALL(resident_8007778C(self), 0x80112BDC, 2);
        return done();
    }
}

// Variants 0, 2 and 3 move to the resident step in the same run that reports their end, so their
// progress bits are set once. Variant 1 leaves everything to finish_variant_1, and no state is
// written for it here.
Answer finish() {
    SECTION(0x80112BE4) {
        BLOCK(0x80112BE4, 4);
        // Kept in s1 so that it survives the calls below; variant 3 stores it again after one.
        kept_variant = self->variant();
        RUN(0x80112BF4, 0x80112C18, section::pass_byte_tree_of_four(kept_variant));
        SELECT(kept_variant)
        WHEN(variant_0) {
            BLOCK(0x80112C20, 3);
            CALL(resident_8004D4C4(variant_0_8004D4C4_a0, 1), 0x80112C2C, 2);
            CALL(resident_8004B0D8(self), 0x80112C34, 7);
            progress_800BF9BA |= variant_0_finished;
            CALL(resident_80040B48(variant_0_80040B48_a0), 0x80112C50, 2);
            // Shares the state store at the end of the variant 2 case. The answer of
            // resident_80040B48 is not tested for variant 0.
            goto to_state_3;
        }
        WHEN(variant_1) {
            BLOCK(0x80112C58, 2);
            CALL(finish_variant_1(self), 0x80112C60, 2);
        }
        WHEN(variant_2) {
            BLOCK(0x80112C68, 2);
            CALL(resident_80040B48(variant_2_80040B48_a0), 0x80112C70, 2);
            // A negative answer skips both the progress bit and resident_8004A3D4, yet the object
            // still goes to the resident step.
            if (v0 >= 0) {
                BLOCK(0x80112C78, 6);
                progress_800BFA08 |= variant_2_finished;
                CALL(resident_8004A3D4(self), 0x80112C90);
            }
        to_state_3:
            BLOCK(0x80112C90, 1);
            JOIN(0x80112C94, 2);
            self->main_state() = MainState::resident_step;
        }
        WHEN(variant_3) {
            BLOCK(0x80112C9C, 6);
            progress_800BFA08 |= variant_3_finished;
            CALL(resident_8004A3D4(self), 0x80112CB4, 2);
            // The variant number doubles as the state number, so this holds only while variant_3
            // and MainState::resident_step are both 3.
            self->main_state() = kept_variant;  // which is 3
        }
        return done();
    }
}

// The main state is read once, before the handlers run, so a state written by one of them takes
// effect on the next run: an object that finishes set-up does not run until then.
Answer four_variant_behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{a1};

    ROUTINE(0x801128F0, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        one = 1;
        RUN(0x80112914, 0x80112940, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(MainState::set_up) RUN(0x80112948, 0x80112A0C, set_up());
        WHEN(MainState::run) RUN(0x80112A1C, 0x80112BDC, run());
        WHEN(MainState::finish) RUN(0x80112BE4, 0x80112CB4, finish());
        WHEN(MainState::resident_step) {
            BLOCK(0x80112CBC, 2);
            CALL(resident_8007A624(self), 0x80112CC4);
        }
        BLOCK(0x80112CC4, 5);
        return frame.ret();
    }
}

/// (record handed to the allocator, mode): a variant 0 object of this kind, or 0.
Answer spawn_four_variant_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int mode{s0};
    constexpr Ref<FourVariantObject> object{v0};

    ROUTINE(0x80112CD8, 8) {
        frame.open();
        // Moved to s0 because a1 is needed for the allocator's own arguments and would not survive
        // the call.
        mode = a1;
        CALL(resident_actor_alloc(a0, 128, 5, 3), 0x80112CF8, 2);
        // On 0 the stores are skipped and v0 is left alone, so the caller receives that 0;
        // otherwise it receives the object, also in v0.
        if (object != 0) {
            BLOCK(0x80112D00, 6);
            object->variant() = variant_0;
            object->mode() = mode;
            // Has to match the address under which four_variant_behaviour is registered below.
            object->behaviour() = Routine{0x801128F0};
        }
        JOIN(0x80112D18, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace four_variant_object

BODY(stage_z, func_801128F0, four_variant_object::four_variant_behaviour());
BODY(stage_z, func_80112CD8, four_variant_object::spawn_four_variant_object());
