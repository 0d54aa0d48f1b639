// The behaviour routine of the variant-dispatched object class. Its first call moves it on to running and runs the
// set-up step of its variant; every later call runs the variant's per-frame step, until a step stores main state 3,
// after which every call hands it to resident_8007A624.
#include "overlays/stage-g/variant-object/variant_object.h"

namespace stage_g_variant {
namespace {

constexpr Table<u32> set_up_table{0x801094BC}, per_frame_table{0x801094F4};
constexpr u32 variant_count = 13;

constexpr Routine launch_and_fade{0x801146D8};

Answer variant_object_behaviour_body() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};
    constexpr Ref<VariantObject> self{s2}, made{v0};
    constexpr Int main_state{v1}, variant{v1}, running{a0}, below_two{v0}, value{v1};
    constexpr Int work_area{s0}, camera_position_base{s1}, value_F2{v0};

    ROUTINE(0x80114900, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        running = Life::running;
        below_two = s32(main_state) < 2;
        if (main_state == Life::running) goto per_frame;
        BLOCK(0x80114928, 2);
        if (below_two == 0) goto idle_or_ending;
        BLOCK(0x80114930, 2);
        if (main_state == Life::set_up) goto set_up;
        BLOCK(0x80114938, 2);
        goto finish;

    set_up:
        BLOCK(0x80114940, 6);
        variant = self->variant();
        self->main_state() = running;
        if (u32(variant) >= variant_count) goto finish;
        BLOCK(0x80114958, 6);
        JUMP(set_up_table[variant], v0)
        CASE(0x80114984, 4) {
            // The companion: once resident_80051B70 answers 0, a record of variant 1, 310 further along y than this
            // one.
            CALL(resident_80051B70(self, set_up_argument, companion_set_up_id), 0x80114994, 2);
            a0 = self;
            if (v0 != 0) goto finish;
            BLOCK(0x8011499C, 7);
            self->half_54() = 0;
            self->heading() = 0;
            self->half_58() = 0;
            CALL(resident_actor_alloc(self, companion_alloc_a1, alloc_a2, alloc_a3), 0x801149B8, 2);
            if (!made) goto finish;
            BLOCK(0x801149C0, 13);
            place_companion(made, self);
            goto finish;
        }
        CASE(0x801149F4, 8) {
            self->resource() = v0 = resource_800ECF80;
            CALL(resident_80077B38(self, stage_g_table_80139100, call_80077B38_a2_22), 0x80114A14, 4);
            v1 = byte_0B_19;
            goto after_80077B38;
        }
        CASE(0x80114A24, 8) {
            self->resource() = v0 = resource_800ECF80;
            CALL(resident_80077B38(self, stage_g_table_80139100, call_80077B38_a2_20), 0x80114A44, 3);
            v1 = byte_0B_16;
        after_80077B38:
            JOIN(0x80114A50, 8);
            store_fields_after_80077B38(self, u8(v1));
            goto finish;
        }
        CASE(0x80114A70, 10) {
            CALL(resident_80051B70(self, set_up_argument, linked_set_up_id()), 0x80114A98, 2);
            a0 = self;
            if (v0 != 0) goto finish;
            BLOCK(0x80114AA0, 11);
            set_up_linked(self);
            CALL(resident_800517F8(self), 0x80114ACC, 2);
            goto finish;
        }
        CASE(0x80114AD4, 4) {
            CALL(resident_80051B70(self, set_up_argument, set_up_id_62), 0x80114AE4, 2);
            if (v0 != 0) goto finish;
            BLOCK(0x80114AEC, 6);
            set_up_id_62_fields(self);
            goto finish;
        }
        ALSO(0x80114CB0);
        END_JUMP

    per_frame:
        BLOCK(0x80114B04, 5);
        variant = self->variant();
        if (u32(variant) >= variant_count) goto finish;
        BLOCK(0x80114B18, 6);
        JUMP(per_frame_table[variant], v0)
        CASE(0x80114B30, 2) {
            CALL(resident_8007778C(self), 0x80114B38, 2);
            CALL(resident_800517F8(self), 0x80114B40, 2);
            goto finish;
        }
        CASE(0x80114B48, 5) {
            // Copies the parent's byte +0x01, stores the negated u16 at 0x1F8000F2 as its heading, hands its halves
            // +0x54 and its transform block to the resident routines and sets the block's translation to its position.
            if (progress_800BF816 == 0) {
                BLOCK(0x80114B5C, 2);
                self->main_state() = v0 = Life::ending;
                goto finish;
            }
            BLOCK(0x80114B64, 6);
            self->byte_01() = v0 = self->parent()->byte_01();
            CALL(resident_80077B5C(self), 0x80114B7C, 9);
            camera_position_base = camera_position.address;
            work_area = scratch_1F800000.address;
            value_F2 = u16(scratch_1F8000F2);
            // The flow controller comes in here, with the frame and s0 to s2 as they stand.
            ENTRY(0x80114B90, 4);
            a0 = work_area;
            value_F2 = -value_F2;
            self->heading() = value_F2;
            CALL(resident_80051794(a0), 0x80114BA0, 3);
            CALL(resident_800847F0(self->halves_54(), work_area), 0x80114BAC, 4);
            CALL(resident_80084110(camera_position_base + offset_1F8000F8, work_area, self->transform()), 0x80114BBC,
                 7);
            v0 = translate_to_position(self);
            goto finish;
        }
        CASE(0x80114BD8, 4) {
            self->byte_01() = v0 = 1;
            CALL(resident_80077B5C(self), 0x80114BE8, 2);
            goto finish;
        }
        CASE(0x80114BF0, 4) {
            // Starts the state table at 0x80129A7C and runs it until it has ended.
            value = self->sub_state();
            v0 = 1;
            if (value == table_starting) goto start_table_block;
            BLOCK(0x80114C00, 2);
            if (value == table_running) goto run_table;
            BLOCK(0x80114C08, 2);
            goto finish;
        start_table_block:
            BLOCK(0x80114C10, 6);
            self->sub_state() = v0;
            CALL(resident_object_set_state_table(self, 0, variant_state_table), 0x80114C28, 3);
            self->byte_70() = v0 = table_started;
            goto finish;
        run_table:
            BLOCK(0x80114C34, 2);
            CALL(resident_80041098(self), 0x80114C3C, 4);
            value = self->byte_70();
            v0 = Life::ending;
            if (value != table_ended) goto finish;
            BLOCK(0x80114C4C, 2);
            self->main_state() = v0;
            CALL(resident_80042310(), 0x80114C54, 2);
            goto finish;
        }
        CASE(0x80114C5C, 5) {
            // Hands the linked record to resident_80051B04 once, when the progress byte reads 3.
            if (progress_800BFA03 == progress_value_3) {
                BLOCK(0x80114C70, 4);
                CALL(resident_80051B04(self->linked(), call_80051B04_a1, linked_set_up_id_57), 0x80114C80, 2);
                progress_800BFA03 = progress_value_4;
            }
            JOIN(0x80114C88, 2);
            CALL(resident_8007778C(self), 0x80114C90, 2);
            goto finish;
        }
        CASE(0x80114C98, 2) {
            CALL(launch_and_fade(self), 0x80114CA0, 2);
            goto finish;
        }
        ALSO(0x80114CB0);
        END_JUMP

    idle_or_ending:
        BLOCK(0x80114970, 3);
        if (main_state == Life::idle) goto finish;
        BLOCK(0x8011497C, 2);
        BLOCK(0x80114CA8, 2);
        CALL(resident_8007A624(self), 0x80114CB0);
    finish:
        BLOCK(0x80114CB0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_variant

BODY(stage_g, func_80114900, stage_g_variant::variant_object_behaviour_body());
