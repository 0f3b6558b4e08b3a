#include "BatchForms.h"

const std::vector<BatchForm>& BatchForms()
{
    static const std::vector<BatchForm> forms{ReportForm(),     RenderForm(),       ExportStepForm(),
                                              ExportGltfForm(), SweepForm(),        ToleranceForm(),
                                              DesignForm(),     DesignSeriesForm(), DrawingForm()};
    return forms;
}
