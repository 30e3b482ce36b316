#pragma once

namespace dunmarra {

void buildAdTestScene();

}  // namespace dunmarra
