// The three-child parent's life: its set-up, the run of its kind's routine, and the end of every run.
#include "overlays/stage-d/three-child-parent/parent.h"

namespace stage_d::three_child_parent {
namespace {

constexpr int set_up_a1 = 17;
constexpr Address set_up_table = 0x801485F8, table_8014C9C0 = 0x8014C9C0;
constexpr Cell<u32> set_up_word = resource_ptr_table[15], word_800ECFA8 = resource_ptr_table[20];
constexpr Routine kind_1_routine{0x8011A804};

constexpr Ref<Parent> self{s0};
// retry and answer are both v0, the result of the latest call, so each is tested directly after
// its call.
constexpr Int lifecycle{v1}, one{s2}, retry{v0}, answer{v0};
constexpr Int resources{s1};

/// The two kinds differ in their bytes +0x00 and +0x7B and their halves +0x80 and +0x82; kind 1 takes the heading
/// 0x800.
void set_up_kind_0() {
    self->half_80() = 200;
    self->kind_active_byte() = 1;
    self->half_82() = 400;
    self->byte_7B() = 1;
}

void set_up_kind_1() {
    // Replaces the 0 that the common set-up has just stored, so this has to run after those
    // clears.
    self->heading() = 0x800;
    self->kind_active_byte() = 9;
    self->half_80() = 80;
    self->half_82() = 160;
    // The set-up passes this byte on as the second argument of resident_80041718: 0 for this kind,
    // 1 for kind 0.
    self->byte_7B() = 0;
}

Answer parent_life() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};

    ROUTINE(0x8011A928, 10) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        one = 1;
        if (lifecycle == Life::running) goto running;
        BLOCK(0x8011A950, 2);
        // Splits the values before the exact tests: idle and finished lie at 2 or above, set_up
        // below. A value that matches no state does nothing in this run.
        if (lifecycle >= 2) {
            BLOCK(0x8011A968, 3);
            if (lifecycle == Life::idle) goto done;
            BLOCK(0x8011A974, 2);
            if (lifecycle != Life::finished) goto done;
            BLOCK(0x8011A97C, 2);
            goto finished;
        }
        BLOCK(0x8011A958, 2);
        a0 = self;
        if (lifecycle == Life::set_up) goto set_up;
        BLOCK(0x8011A960, 2);
        goto done;

    set_up:
        BLOCK(0x8011A984, 7);
        resources = resource_ptr_table.address;
        CALL(resident_800519E0(self, set_up_a1, set_up_word, set_up_table), 0x8011A9A0, 2);
        // A nonzero answer leaves the lifecycle byte as it was, so the whole set-up is tried again
        // on the next run. None of the fields below has been written by then.
        if (retry) goto done;
        BLOCK(0x8011A9A8, 12);
        self->byte_0B() = 0;
        self->half_58() = 0;
        self->heading() = 0;
        self->half_54() = 0;
        self->byte_BE() = 0;
        self->resource() = word_800ECFA8;
        CALL(resident_object_set_state_table(self, table_8014C9C0, table_80148680), 0x8011A9D8, 4);
        // Any selector other than 0 takes kind 1's values here, while the running branch calls
        // kind 1's routine for selector 1 alone.
        if (self->kind_selector() == kind_0) {
            BLOCK(0x8011A9E8, 7);
            set_up_kind_0();
        } else {
            BLOCK(0x8011AA04, 8);
            set_up_kind_1();
        }
        JOIN(0x8011AA24, 8);
        self->half_84() = 128;
        self->half_86() = 288;
        CALL(resident_80041718(self, self->byte_7B(), 0), 0x8011AA44, 5);
        // Moved on last, when the set-up is complete; the kind's routine is first called on the
        // following run.
        ++self->lifecycle_byte();
        goto done;

    running:
        BLOCK(0x8011AA58, 4);
        if (self->kind_selector() == kind_0) {
            BLOCK(0x8011AA78, 2);
            CALL(run_kind_0_modes(self), 0x8011AA80, 6);
            // Read after the modes have run, so a change made in this very run counts. The
            // scripted sequence writes 22 when its loop step ends and 23 at its closing, and from
            // then on this block is skipped.
            if (sequence_progress <= 21) {
                BLOCK(0x8011AA98, 2);
                CALL(resident_80077F3C(self), 0x8011AAA0, 2);
                if (answer) {
                    BLOCK(0x8011AAA8, 2);
                    CALL(resident_800518FC(self), 0x8011AAB0, 2);
                }
            }
        } else {
            BLOCK(0x8011AA68, 2);
            // lifecycle still holds Life::running here and doubles as the constant for kind 1.
            // Renumbering either enum would break this test.
            if (self->kind_selector() == lifecycle) {
                BLOCK(0x8011AAB8, 2);
                CALL(kind_1_routine(self), 0x8011AAC0);
            } else {
                BLOCK(0x8011AA70, 2);
            }
        }
        BLOCK(0x8011AAC0, 4);
        // Tested for both kinds, after their routines, so it sees what the routine has left in the
        // byte during this run.
        if (self->byte_01()) {
            BLOCK(0x8011AAD0, 2);
            CALL(resident_800518FC(self), 0x8011AAD8);
        }
        BLOCK(0x8011AAD8, 2);
        // Cleared only after the kind's routine has had its chance to read it, so a value lasts
        // for one running pass at most. Kind 1 looks for 3 in this byte, and an earlier clear
        // would hide a value that arrived between runs.
        self->flag_byte() = 0;
        goto done;

    finished:
        BLOCK(0x8011AAE0, 2);
        // The scripted sequence leads here by storing Life::finished in its closing step. The
        // lifecycle byte is not changed on this path.
        CALL(resident_8007A624(self), 0x8011AAE8);
    done:
        BLOCK(0x8011AAE8, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::three_child_parent

BODY(stage_d, func_8011A928, stage_d::three_child_parent::parent_life());
