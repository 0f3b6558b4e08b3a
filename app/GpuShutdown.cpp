#include "GpuShutdown.h"

#include "model/Params.h"
#include "platform/gl/GLTexture.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

void ReleaseSceneTextures() { ReleaseTextures(Params); }

void AbandonSceneTextures()
{
    GLTexture::AbandonAll();
    ReleaseTextures(Params);
}

}  // namespace

void InstallGpuShutdown()
{
    static const bool installed = [] {
        qAddPostRoutine(ReleaseSceneTextures);
        // Registered after the store was constructed, so it runs before the store is destroyed.
        std::atexit(AbandonSceneTextures);
        return true;
    }();
    (void)installed;
}
