// The transform that the attached object is drawn with: its part's transform composed with the view's, and the
// strip drawn through it. Stage J holds the same code over its own drawer, where a0 is a drive member record.
#include "game/transform.h"
#include "overlays/stage-e/attached-strip-object/attached_object.h"

namespace stage_e::attached_object {
namespace {

Answer draw(Routine draw_strip) {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<AttachedObject> self{s3};
    constexpr Ref<Matrix> composed{s0}, view{s1};
    constexpr Ref<ShortVector> translation_halves{s2};

    ROUTINE(0x80129114, 27) {
        frame.open();
        self = a0;
        composed = scratch_1F800000;
        view = view_matrix;
        translation_halves = scratch_1F8000C0;  // the low halves of the part's translation
        translation_halves->x() = self->part_record()->x();
        translation_halves->y() = self->part_record()->y();
        translation_halves->z() = self->part_record()->z();
        CALL(resident_80084110(view, word(self->part_record()->transform()), composed), 0x80129180, 3);
        CALL(resident_80084220(translation_halves, word(composed->translation())), 0x8012918C, 15);
        composed->translation()->x() = composed->translation()->x() + view->translation()->x();
        composed->translation()->y() = composed->translation()->y() + view->translation()->y();
        a1 = composed->translation()->z();
        a2 = view->translation()->z();
        composed->translation()->z() = s32(a1) + s32(a2);
        CALL(resident_80084660(composed), 0x801291C8, 2);
        CALL(resident_80084690(composed), 0x801291D0, 2);
        CALL(draw_strip(self), 0x801291D8);
        BLOCK(0x801291D8, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::attached_object

BODY(stage_e, func_80129114, stage_e::attached_object::draw(Routine{0x80128B08}));
BODY(stage_j, func_80115338, stage_e::attached_object::draw(Routine{0x80114E64}));
