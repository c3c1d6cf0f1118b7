// The ease curves of the tween library.
#include "tween/Ease.h"

namespace Tweening {

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::InCubic:
            return t * t * t;
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2 * t * t;
            const float u = 2 - 2 * t;
            return 1 - u * u / 2;
        }
        case Ease::Linear:
            break;
    }
    return t;
}

}  // namespace Tweening
