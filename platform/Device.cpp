#include "Device.h"

#include <algorithm>

namespace d3d {

HRESULT VertexBuffer::Lock(std::size_t offset, std::size_t size, void** data, uint32_t /*flags*/)
{
    if (size == 0) size = data_.size() - std::min(offset, data_.size());
    if (locked_ || data == nullptr || offset + size > data_.size()) return D3DERR_INVALIDCALL;
    locked_ = true;
    *data = data_.data() + offset;
    return S_OK;
}

HRESULT VertexBuffer::Unlock()
{
    if (!locked_) return D3DERR_INVALIDCALL;
    locked_ = false;
    return S_OK;
}

uint32_t VerticesForPrimitives(D3DPRIMITIVETYPE type, uint32_t primitiveCount)
{
    switch (type) {
    case D3DPT_LINELIST:
        return primitiveCount * 2;
    case D3DPT_LINESTRIP:
        return primitiveCount + 1;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN:
        return primitiveCount + 2;
    }
    return 0;
}

}  // namespace d3d
