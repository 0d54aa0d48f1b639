// How a wandering actor is registered and kept so: the registration through resident_800519E0 with the table that
// its spawn parameter and bit 0x80 of progress_800BFE56 choose, the starting values of its set-up, which
// func_80120004 gives the record of func_8012A018's set-up too, and the upkeep that registers it and hands it to
// resident_8007ADDC in step with its request byte.
#include "overlays/stage-f/wandering-actor/wandering_actor.h"

namespace stage_f::wandering {
namespace {

constexpr int registration_code = 15, bit_20_registration_code = 16;
constexpr Address bit_80_clear_table = 0x80131618, bit_80_clear_bit_40_table = 0x80131708;
constexpr Address bit_80_set_table = 0x80131690, bit_80_set_bit_40_table = 0x80131780;

/// Registers the actor through resident_800519E0 with the table that its spawn parameter and bit 0x80 of
/// progress_800BFE56 choose.
/// Answers 1 when that call answered 0.
Answer register_actor_body() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<WanderingActor> self{a0};
    constexpr Int parameter{v1}, bit_40_set{v1};

    ROUTINE(0x8011EF34, 11) {
        frame.open();
        parameter = self->spawn_parameter_03();
        v0 = progress_800BFE56;
        a1 = parameter & SpawnParameter::registration_code_16 ? bit_20_registration_code : registration_code;
        bit_40_set = parameter & SpawnParameter::bit_40;
        if (!(v0 & progress_800BFE56_bit_80)) goto bit_80_clear;
        BLOCK(0x8011EF60, 2);
        if (bit_40_set) goto bit_80_set_bit_40;
        BLOCK(0x8011EF68, 5);
        a2 = table_word_B0;
        a3 = bit_80_set_table;
        goto call_800519E0;
    bit_80_clear:
        BLOCK(0x8011EF7C, 2);
        if (!bit_40_set) goto bit_80_clear_bit_40_clear;
        BLOCK(0x8011EF84, 4);
        a2 = table_word_B4;
        a3 = bit_80_clear_bit_40_table;
        goto call_800519E0;
    bit_80_clear_bit_40_clear:
        BLOCK(0x8011EF94, 7);
        a2 = table_word_B0;
        a3 = bit_80_clear_table;
    call_800519E0:
        JOIN(0x8011EFB0, 2);
        CALL(resident_800519E0(self, a1, a2, a3), 0x8011EFB8, 2);
        goto answer;
    bit_80_set_bit_40:
        BLOCK(0x8011EFC0, 6);
        CALL(resident_800519E0(self, a1, table_word_B4, bit_80_set_bit_40_table), 0x8011EFD8);
    answer:
        BLOCK(0x8011EFD8, 4);
        v0 = v0 == 0;
        return frame.ret();
    }
}

/// The starting values that a wandering actor's set-up writes, for a set-up that goes on in its own way.
Answer give_starting_values_body() {
    constexpr Ref<WanderingActor> self{a0};

    ROUTINE(0x80120004, 11) {
        RUN(0x80120030, 0x8012005C, give_starting_values(self));
        JOIN(0x80120084, 5);
        self->event() = 0;
        self->ground_memo() = 0;
        self->registration_mark() = 0;
        return ret();
    }
}

/// Registers the actor while its request byte is set, and hands it to resident_8007ADDC once the byte is clear.
Answer keep_registration() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<WanderingActor> self{s0};
    constexpr Int mark{v1};

    ROUTINE(0x8012009C, 7) {
        frame.open();
        self = a0;
        mark = self->registration_mark();
        v0 = 1;
        if (mark == 0) goto unregistered;
        BLOCK(0x801200B8, 2);
        if (mark == 1) goto registered;
        BLOCK(0x801200C0, 2);
        goto leave;
    unregistered:
        BLOCK(0x801200C8, 4);
        if (self->request_byte() == 0) goto leave;
        BLOCK(0x801200D8, 3);
        CALL(register_actor(self), 0x801200E4, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x801200EC, 2);
        self->registration_mark() = v0 = 1;
        goto leave;
    registered:
        BLOCK(0x801200F4, 4);
        if (self->request_byte() != 0) goto leave;
        BLOCK(0x80120104, 2);
        CALL(resident_8007ADDC(self), 0x8012010C, 1);
        self->registration_mark() = 0;
    leave:
        JOIN(0x80120110, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::wandering

BODY(stage_f, func_8011EF34, stage_f::wandering::register_actor_body());
BODY(stage_f, func_80120004, stage_f::wandering::give_starting_values_body());
BODY(stage_f, func_8012009C, stage_f::wandering::keep_registration());
