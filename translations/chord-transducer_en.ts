<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AcousticsWindow</name>
    <message>
        <source>Акустика</source>
        <translation>Acoustics</translation>
    </message>
    <message>
        <source>Проект</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Угол в волноводе W, °</source>
        <translation>Angle in the waveguide W, °</translation>
    </message>
    <message>
        <source>Доля энергии</source>
        <translation>Share of energy</translation>
    </message>
    <message>
        <source>Нет преломлённой волны или не заданы скорости и плотности</source>
        <translation>No refracted wave, or the speeds and densities are not set</translation>
    </message>
    <message>
        <source>В трубу входит и продольная волна (под углом %1°): два эха</source>
        <translation>A longitudinal wave also enters the pipe (at %1°): two echoes</translation>
    </message>
    <message>
        <source>Отражатель в ближней зоне ПЭП</source>
        <translation>The reflector lies in the near field of the piezo element</translation>
    </message>
    <message>
        <source>Отверстие вне пучка (−6 дБ)</source>
        <translation>The hole is outside the beam (−6 dB)</translation>
    </message>
    <message>
        <source>1-й крит. угол</source>
        <translation>1st critical angle</translation>
    </message>
    <message>
        <source>2-й крит. угол</source>
        <translation>2nd critical angle</translation>
    </message>
    <message>
        <source>Плоские волны на плоской сварной границе двух твёрдых тел, без контактного слоя, шероховатости и кривизны трубы. Пучок: дальняя зона круглого поршня (ближняя зона D²/4λ, половина угла на −6 дБ sin γ = 0,51·λ/D), края пучка преломляются по закону Снеллиуса. Затухание — на 1 МГц, пропорционально частоте.</source>
        <translation>Plane waves at a flat welded boundary between two solids, without a couplant layer, roughness or curvature of the pipe. Beam: far field of a circular piston (near field D²/4λ, −6 dB half angle sin γ = 0.51·λ/D), the beam&apos;s edges refract by Snell&apos;s law. Attenuation at 1 MHz, proportional to the frequency.</translation>
    </message>
    <message>
        <source>Поперечная T</source>
        <translation>Shear T</translation>
    </message>
    <message>
        <source>Продольная L</source>
        <translation>Longitudinal L</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>Не удалось записать настройки программы в %1 (нет места на диске или нет прав): последние проекты, папки и места окон не будут запомнены до следующего запуска.</source>
        <translation>The program&apos;s settings could not be written to %1 (no space on the disk or no permission): recent projects, folders and window places will not be remembered for the next start.</translation>
    </message>
</context>
<context>
    <name>DesignSolver</name>
    <message>
        <source>Ни одна хорда, M и фокус не проходят все проверки и ограничения</source>
        <translation>No chord, M and focus pass every check and limit</translation>
    </message>
    <message>
        <source>Нет трубы со стенкой или допустимого диапазона M для поиска</source>
        <translation>There is no pipe with a wall or no allowed M range to search</translation>
    </message>
    <message>
        <source>проходит</source>
        <translation>passes</translation>
    </message>
    <message>
        <source>M вне заданных пределов</source>
        <translation>M outside the limits</translation>
    </message>
    <message>
        <source>нет пути звука (стенка, отверстие отражателя, волна)</source>
        <translation>no sound path (wall, reflector hole, wave)</translation>
    </message>
    <message>
        <source>угол падения I вне пределов</source>
        <translation>angle of incidence I outside the limits</translation>
    </message>
    <message>
        <source>запас меньше заданного</source>
        <translation>margin below the least allowed</translation>
    </message>
    <message>
        <source>нет рабочего диапазона</source>
        <translation>no working range</translation>
    </message>
    <message>
        <source>с допусками не работает в худшем сочетании</source>
        <translation>fails at the worst combination of tolerances</translation>
    </message>
    <message>
        <source>детали не помещаются (корпус, вторая половина, сверление, стенка)</source>
        <translation>the parts do not fit (housing, the other half, drilling, wall)</translation>
    </message>
    <message>
        <source>Корпус не лежит над допустимыми M</source>
        <translation>The housing does not lie over the allowed M</translation>
    </message>
</context>
<context>
    <name>DesignSolverDialog</name>
    <message>
        <source>Подбор конструкции</source>
        <translation>Design search</translation>
    </message>
    <message>
        <source>Хорда, мм</source>
        <translation>Chord, mm</translation>
    </message>
    <message>
        <source>M, мм</source>
        <translation>M, mm</translation>
    </message>
    <message>
        <source>Фокус, мм</source>
        <translation>Focus, mm</translation>
    </message>
    <message>
        <source>I, °</source>
        <translation>I, °</translation>
    </message>
    <message>
        <source>W, °</source>
        <translation>W, °</translation>
    </message>
    <message>
        <source>Рабочий диапазон</source>
        <translation>Working range</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Запас, %</source>
        <translation>Margin, %</translation>
    </message>
    <message>
        <source>Лучшие найденные конструкции, лучшая первой. Двойной щелчок или «Применить» вводит строку в проект.</source>
        <translation>The best designs found, the best first. A double click or &quot;Apply&quot; enters the row into the project.</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Вводит выбранную строку в поля хорды, M и фокуса (одним шагом отмены)</source>
        <translation>Enters the chosen row into the chord, M and focus fields (one undo step)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ограничения&lt;/b&gt;</source>
        <translation>&lt;b&gt;Limits&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Идёт подбор…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Цель: самый широкий диапазон температур, в котором эхо попадает на отражатель (рабочий диапазон %1…%2 °C).</source>
        <translation>Objective: the widest temperature range over which the echo hits the reflector (operating range %1…%2 °C).</translation>
    </message>
    <message>
        <source>Цель: самое широкое изменение скорости звука в трубе, при котором эхо попадает на отражатель (температурных коэффициентов или рабочего диапазона температур нет).</source>
        <translation>Objective: the widest change of the pipe&apos;s sound speed over which the echo hits the reflector (no temperature coefficients or no operating temperature range).</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>не ограничен</source>
        <translation>unbounded</translation>
    </message>
    <message>
        <source>%1…%2 °C</source>
        <translation>%1…%2 °C</translation>
    </message>
    <message>
        <source>%1…%2 %</source>
        <translation>%1…%2 %</translation>
    </message>
    <message>
        <source>Найдено конструкций: %1 (проверено %2 вариантов).</source>
        <translation>Designs found: %1 (%2 tried).</translation>
    </message>
    <message>
        <source>Конструкция не найдена: %1</source>
        <translation>No design found: %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Отброшено из %1 точек сетки:
%2</source>
        <translation>Dropped of %1 grid points:
%2</translation>
    </message>
</context>
<context>
    <name>DesignWriters</name>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Проект</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Наружный диаметр трубы</source>
        <translation>Pipe outer diameter</translation>
    </message>
    <message>
        <source>Толщина стенки</source>
        <translation>Wall thickness</translation>
    </message>
    <message>
        <source>Цель</source>
        <translation>Objective</translation>
    </message>
    <message>
        <source>наибольший диапазон температур</source>
        <translation>the widest temperature range</translation>
    </message>
    <message>
        <source>наибольший диапазон изменения скорости в трубе</source>
        <translation>the widest range of the pipe speed&apos;s change</translation>
    </message>
    <message>
        <source>Решение найдено</source>
        <translation>Design found</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Причина</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Длина хорды</source>
        <translation>Chord length</translation>
    </message>
    <message>
        <source>Смещение фокуса</source>
        <translation>Focus shift</translation>
    </message>
    <message>
        <source>Угол падения I</source>
        <translation>Angle of incidence I</translation>
    </message>
    <message>
        <source>Угол преломления W</source>
        <translation>Angle of refraction W</translation>
    </message>
    <message>
        <source>Рабочий диапазон от</source>
        <translation>Working range from</translation>
    </message>
    <message>
        <source>Рабочий диапазон до</source>
        <translation>Working range to</translation>
    </message>
    <message>
        <source>Запас до потери волны</source>
        <translation>Margin before the wave is lost</translation>
    </message>
    <message>
        <source>не ограничен</source>
        <translation>unbounded</translation>
    </message>
</context>
<context>
    <name>DetailsWindow</name>
    <message>
        <source>скорость звука в трубе не задана</source>
        <translation>the sound speed in the pipe is not set</translation>
    </message>
    <message>
        <source>скорость звука в трубе (%1 м/с) не меньше скорости в волноводе (%2 м/с): преломлённая волна есть при любом угле падения, критического угла нет</source>
        <translation>the sound speed in the pipe (%1 m/s) is not below the speed in the waveguide (%2 m/s): there is a refracted wave at any angle of incidence, no critical angle</translation>
    </message>
    <message>
        <source>для этой геометрии величины нет</source>
        <translation>this geometry has no such value</translation>
    </message>
    <message>
        <source>CSV для электронных таблиц (*.csv)</source>
        <translation>CSV for spreadsheets (*.csv)</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Скопировать все значения в буфер обмена (столбцы через табуляцию)</source>
        <translation>Copy all values to the clipboard (tab-separated columns)</translation>
    </message>
    <message>
        <source>Сохранить...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Сохранить все значения в файл CSV или JSON</source>
        <translation>Save all values to a CSV or JSON file</translation>
    </message>
    <message>
        <source>Сохранить детали</source>
        <translation>Save details</translation>
    </message>
    <message>
        <source>Детали.csv</source>
        <translation>Details.csv</translation>
    </message>
    <message>
        <source>Критические углы в волноводе: первый %1, второй %2</source>
        <translation>Critical angles in the waveguide: first %1, second %2</translation>
    </message>
    <message>
        <source>В трубу входит и поперечная волна, под углом %1</source>
        <translation>A shear wave also enters the pipe, at %1</translation>
    </message>
    <message>
        <source>Запас до потери волны: скорость в трубе +%1 %, в волноводе %2 %</source>
        <translation>Margin before the wave is lost: pipe speed +%1 %, waveguide speed %2 %</translation>
    </message>
    <message>
        <source>волновод не медленнее этой волны в трубе: она входит при любом угле, критического угла нет</source>
        <translation>the waveguide is not slower than this wave in the pipe: it enters at any angle, there is no critical angle</translation>
    </message>
    <message>
        <source>вторая волна в трубу не входит</source>
        <translation>no second wave enters the pipe</translation>
    </message>
    <message>
        <source>волну нельзя потерять: нет преломлённой волны или луч идёт по нормали</source>
        <translation>the wave cannot be lost: there is no refracted wave, or the ray runs along the normal</translation>
    </message>
</context>
<context>
    <name>DisplayLoss</name>
    <message>
        <source>связь с дисплеем «%1» потеряна</source>
        <translation>the connection to display “%1” is lost</translation>
    </message>
    <message>
        <source>Программа завершена: связь с дисплеем «%1» потеряна</source>
        <translation>The program ended: the connection to display “%1” is lost</translation>
    </message>
</context>
<context>
    <name>DrawPanel</name>
    <message>
        <source>&amp;Сохранить в файл</source>
        <translation>&amp;Save to file</translation>
    </message>
    <message>
        <source>&amp;Исходный вид</source>
        <translation>&amp;Initial view</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>Обозначение</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Изм.</source>
        <translation>Rev.</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Лист</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Путь звука не существует:</source>
        <translation>The sound path does not exist:</translation>
    </message>
    <message>
        <source>Заказчик</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Разраб.</source>
        <translation>Designed</translation>
    </message>
    <message>
        <source>Пров.</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>Утв.</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Дата выпуска</source>
        <translation>Date of issue</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Единицы</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Проекция</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Формат</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Примечания</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>М</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Сечение трубы в плоскости хорды</source>
        <translation>Pipe section in the plane of the chord</translation>
    </message>
    <message>
        <source>Сечение в плоскости падения</source>
        <translation>Section in the plane of incidence</translation>
    </message>
    <message>
        <source>Вид сверху: вдоль трубы</source>
        <translation>Top view along the pipe</translation>
    </message>
    <message>
        <source>Отверстие отражателя</source>
        <translation>Reflector hole</translation>
    </message>
</context>
<context>
    <name>DrawingWindow</name>
    <message>
        <source>Чертёж</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Формат листа:</source>
        <translation>Sheet size:</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Весь лист</source>
        <translation>Whole sheet</translation>
    </message>
    <message>
        <source>Сохранить PDF...</source>
        <translation>Save PDF...</translation>
    </message>
    <message>
        <source>Сохранить SVG...</source>
        <translation>Save SVG...</translation>
    </message>
    <message>
        <source>Сохранить DXF...</source>
        <translation>Save DXF...</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Цвет (%1)</source>
        <translation>Color (%1)</translation>
    </message>
    <message>
        <source>Яркость (%1)</source>
        <translation>Brightness (%1)</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Загрузить текстуру</source>
        <translation>Load texture</translation>
    </message>
    <message>
        <source>Имя файла</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>%1: от %2 до %3 %4, шаг %5</source>
        <translation>%1: from %2 to %3 %4, step %5</translation>
    </message>
    <message>
        <source>Цвет: щёлкните клетку или выберите её стрелками</source>
        <translation>Colour: click a cell or choose it with the arrow keys</translation>
    </message>
    <message>
        <source>%1: от %2 до %3</source>
        <translation>%1: from %2 to %3</translation>
    </message>
</context>
<context>
    <name>GltfExport</name>
    <message>
        <source>Сцена</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>tinygltf не смог составить файл</source>
        <translation>tinygltf could not compose the file</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Версия:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Сборка:</source>
        <translation>Build:</translation>
    </message>
    <message>
        <source>Qt:</source>
        <translation>Qt:</translation>
    </message>
    <message>
        <source>%1 (собрана с %2)</source>
        <translation>%1 (built with %2)</translation>
    </message>
    <message>
        <source>Open CASCADE:</source>
        <translation>Open CASCADE:</translation>
    </message>
    <message>
        <source>Лицензия:</source>
        <translation>Licence:</translation>
    </message>
    <message>
        <source>проприетарная, все права защищены; программу, её текстуры и библиотеку материалов можно использовать в том виде, в каком они поставляются</source>
        <translation>proprietary, all rights reserved; the program, its textures and its material library may be used as shipped</translation>
    </message>
    <message>
        <source>Настройки:</source>
        <translation>Settings:</translation>
    </message>
    <message>
        <source>Свои материалы:</source>
        <translation>Your materials:</translation>
    </message>
    <message>
        <source>Руководство не найдено; оно ищется здесь:
%1</source>
        <translation>The user guide was not found; it is looked for here:
%1</translation>
    </message>
    <message>
        <source>Не удалось открыть руководство %1 в браузере</source>
        <translation>Could not open the user guide %1 in the browser</translation>
    </message>
    <message>
        <source>Свои типоразмеры труб:</source>
        <translation>Your pipe sizes:</translation>
    </message>
</context>
<context>
    <name>InputCaptions</name>
    <message>
        <source>Показать трубу</source>
        <translation>Show the pipe</translation>
    </message>
    <message>
        <source>Материал трубы</source>
        <translation>Pipe material</translation>
    </message>
    <message>
        <source>Скорость продольных волн</source>
        <translation>Longitudinal wave speed</translation>
    </message>
    <message>
        <source>Скорость поперечных волн</source>
        <translation>Shear wave speed</translation>
    </message>
    <message>
        <source>Диаметр трубы</source>
        <translation>Pipe diameter</translation>
    </message>
    <message>
        <source>Толщина стенки</source>
        <translation>Wall thickness</translation>
    </message>
    <message>
        <source>Сектор трубы</source>
        <translation>Pipe sector</translation>
    </message>
    <message>
        <source>Отступ сверху</source>
        <translation>Top margin</translation>
    </message>
    <message>
        <source>Отступ снизу</source>
        <translation>Bottom margin</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Цвет (Труба)</source>
        <translation>Color (Pipe)</translation>
    </message>
    <message>
        <source>Яркость (Труба)</source>
        <translation>Brightness (Pipe)</translation>
    </message>
    <message>
        <source>Текстура трубы (использовать)</source>
        <translation>Pipe texture (use)</translation>
    </message>
    <message>
        <source>Показать переднюю кромку</source>
        <translation>Show the front edge</translation>
    </message>
    <message>
        <source>Прозрачность (Наружная поверхность)</source>
        <translation>Transparency (Outer surface)</translation>
    </message>
    <message>
        <source>Прозрачность (Внутренняя поверхность)</source>
        <translation>Transparency (Inner surface)</translation>
    </message>
    <message>
        <source>Расстояние M между отражателем и хордой</source>
        <translation>Distance M between reflector and chord</translation>
    </message>
    <message>
        <source>Длина хорды</source>
        <translation>Chord length</translation>
    </message>
    <message>
        <source>Смещение фокуса вверх-вниз от нуля координат</source>
        <translation>Focus shift up or down from the origin</translation>
    </message>
    <message>
        <source>Показать хорду</source>
        <translation>Show the chord</translation>
    </message>
    <message>
        <source>Показать линии прозвучивания</source>
        <translation>Show the sounding lines</translation>
    </message>
    <message>
        <source>Цвет (Основные)</source>
        <translation>Color (Main)</translation>
    </message>
    <message>
        <source>Яркость (Основные)</source>
        <translation>Brightness (Main)</translation>
    </message>
    <message>
        <source>Материал волновода</source>
        <translation>Waveguide material</translation>
    </message>
    <message>
        <source>Скорость продольных волн в волноводе</source>
        <translation>Longitudinal wave speed in the waveguide</translation>
    </message>
    <message>
        <source>Вариант прозвучивания</source>
        <translation>Sounding case</translation>
    </message>
    <message>
        <source>Длина волновода по оси</source>
        <translation>Waveguide length along the axis</translation>
    </message>
    <message>
        <source>Диаметр волновода</source>
        <translation>Waveguide diameter</translation>
    </message>
    <message>
        <source>Диаметр основания</source>
        <translation>Base diameter</translation>
    </message>
    <message>
        <source>Толщина основания</source>
        <translation>Base thickness</translation>
    </message>
    <message>
        <source>Длина нормали к трубе</source>
        <translation>Length of the pipe normal</translation>
    </message>
    <message>
        <source>Показать нормаль к трубе</source>
        <translation>Show the pipe normal</translation>
    </message>
    <message>
        <source>Показать касательную к трубе</source>
        <translation>Show the pipe tangent</translation>
    </message>
    <message>
        <source>Показать ось волновода</source>
        <translation>Show the waveguide axis</translation>
    </message>
    <message>
        <source>Показать волновод</source>
        <translation>Show the waveguide</translation>
    </message>
    <message>
        <source>Цвет (Волновод)</source>
        <translation>Color (Waveguide)</translation>
    </message>
    <message>
        <source>Яркость (Волновод)</source>
        <translation>Brightness (Waveguide)</translation>
    </message>
    <message>
        <source>Текстура волновода (использовать)</source>
        <translation>Waveguide texture (use)</translation>
    </message>
    <message>
        <source>Прозрачность (Волновод)</source>
        <translation>Transparency (Waveguide)</translation>
    </message>
    <message>
        <source>Диаметр пьезоэлемента</source>
        <translation>Piezo element diameter</translation>
    </message>
    <message>
        <source>Толщина пьезопластины</source>
        <translation>Piezo plate thickness</translation>
    </message>
    <message>
        <source>Показать пьезоэлемент</source>
        <translation>Show the piezo element</translation>
    </message>
    <message>
        <source>Цвет (ПЭП)</source>
        <translation>Color (Piezo)</translation>
    </message>
    <message>
        <source>Яркость (ПЭП)</source>
        <translation>Brightness (Piezo)</translation>
    </message>
    <message>
        <source>Текстура покрытия (использовать)</source>
        <translation>Coating texture (use)</translation>
    </message>
    <message>
        <source>Прозрачность (ПЭП)</source>
        <translation>Transparency (Piezo)</translation>
    </message>
    <message>
        <source>Вариант скобы</source>
        <translation>Bracket type</translation>
    </message>
    <message>
        <source>Длина ушка</source>
        <translation>Lug length</translation>
    </message>
    <message>
        <source>Ширина ушка</source>
        <translation>Lug width</translation>
    </message>
    <message>
        <source>Показать оси скобы</source>
        <translation>Show the bracket axes</translation>
    </message>
    <message>
        <source>Показать скобу</source>
        <translation>Show the bracket</translation>
    </message>
    <message>
        <source>Цвет (Скоба)</source>
        <translation>Color (Bracket)</translation>
    </message>
    <message>
        <source>Яркость (Скоба)</source>
        <translation>Brightness (Bracket)</translation>
    </message>
    <message>
        <source>Текстура скобы (использовать)</source>
        <translation>Bracket texture (use)</translation>
    </message>
    <message>
        <source>Прозрачность (Скоба)</source>
        <translation>Transparency (Bracket)</translation>
    </message>
    <message>
        <source>Вариант корпуса</source>
        <translation>Housing type</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Толщина</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Сдвиг по оси Z</source>
        <translation>Shift along Z</translation>
    </message>
    <message>
        <source>Показать контур корпуса</source>
        <translation>Show the housing outline</translation>
    </message>
    <message>
        <source>Показать корпус</source>
        <translation>Show the housing</translation>
    </message>
    <message>
        <source>Цвет (Корпус)</source>
        <translation>Color (Housing)</translation>
    </message>
    <message>
        <source>Яркость (Корпус)</source>
        <translation>Brightness (Housing)</translation>
    </message>
    <message>
        <source>Текстура корпуса (использовать)</source>
        <translation>Housing texture (use)</translation>
    </message>
    <message>
        <source>Прозрачность (Корпус)</source>
        <translation>Transparency (Housing)</translation>
    </message>
    <message>
        <source>Показать разъёмы LEMO</source>
        <translation>Show the LEMO connectors</translation>
    </message>
    <message>
        <source>Положение от наружной стенки трубы</source>
        <translation>Height above the outer pipe wall</translation>
    </message>
    <message>
        <source>Расстояние между разъёмами</source>
        <translation>Distance between the connectors</translation>
    </message>
    <message>
        <source>Вариант отражателя</source>
        <translation>Reflector type</translation>
    </message>
    <message>
        <source>Диаметр отражателя</source>
        <translation>Reflector diameter</translation>
    </message>
    <message>
        <source>Длина отражателя по оси</source>
        <translation>Reflector length along the axis</translation>
    </message>
    <message>
        <source>Цвет (Отражатель)</source>
        <translation>Color (Reflector)</translation>
    </message>
    <message>
        <source>Яркость (Отражатель)</source>
        <translation>Brightness (Reflector)</translation>
    </message>
    <message>
        <source>Текстура отражателя (использовать)</source>
        <translation>Reflector texture (use)</translation>
    </message>
    <message>
        <source>Прозрачность (Отражатель)</source>
        <translation>Transparency (Reflector)</translation>
    </message>
    <message>
        <source>Расчётная (скорости заданы при ней)</source>
        <translation>Design (the speeds are given at it)</translation>
    </message>
    <message>
        <source>Рабочая: от</source>
        <translation>Operating: from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Труба, продольные</source>
        <translation>Pipe, longitudinal</translation>
    </message>
    <message>
        <source>Труба, поперечные</source>
        <translation>Pipe, shear</translation>
    </message>
    <message>
        <source>Волновод</source>
        <translation>Waveguide</translation>
    </message>
    <message>
        <source>Угол среза волновода</source>
        <translation>Waveguide cut angle</translation>
    </message>
    <message>
        <source>Конец хорды по поверхности</source>
        <translation>Chord end along the surface</translation>
    </message>
    <message>
        <source>Расстояние M</source>
        <translation>Distance M</translation>
    </message>
    <message>
        <source>Положение отверстия</source>
        <translation>Hole position</translation>
    </message>
    <message>
        <source>Разброс скоростей в партии</source>
        <translation>Speed scatter in a batch</translation>
    </message>
    <message>
        <source>Допустимый промах</source>
        <translation>Allowed miss</translation>
    </message>
    <message>
        <source>Распределение отклонений</source>
        <translation>Distribution of deviations</translation>
    </message>
    <message>
        <source>Рабочая частота</source>
        <translation>Working frequency</translation>
    </message>
    <message>
        <source>Скорость поперечных волн в волноводе</source>
        <translation>Shear wave speed in the waveguide</translation>
    </message>
    <message>
        <source>Плотность</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Затухание на 1 МГц (0 — не известно)</source>
        <translation>Attenuation at 1 MHz (0: not known)</translation>
    </message>
    <message>
        <source>Показать систему координат</source>
        <translation>Show the coordinate system</translation>
    </message>
    <message>
        <source>Ось X длина +</source>
        <translation>X axis length +</translation>
    </message>
    <message>
        <source>Ось X длина -</source>
        <translation>X axis length -</translation>
    </message>
    <message>
        <source>Ось Y длина +</source>
        <translation>Y axis length +</translation>
    </message>
    <message>
        <source>Ось Y длина -</source>
        <translation>Y axis length -</translation>
    </message>
    <message>
        <source>Ось Z длина +</source>
        <translation>Z axis length +</translation>
    </message>
    <message>
        <source>Ось Z длина -</source>
        <translation>Z axis length -</translation>
    </message>
    <message>
        <source>Цвет (Система координат)</source>
        <translation>Color (Coordinate system)</translation>
    </message>
    <message>
        <source>Яркость (Система координат)</source>
        <translation>Brightness (Coordinate system)</translation>
    </message>
    <message>
        <source>Показать стрелки на осях координат</source>
        <translation>Show arrows on the axes</translation>
    </message>
    <message>
        <source>Диаметр</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Длина</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Цвет (Фон)</source>
        <translation>Color (Background)</translation>
    </message>
    <message>
        <source>Яркость (Фон)</source>
        <translation>Brightness (Background)</translation>
    </message>
    <message>
        <source>Шаг сетки</source>
        <translation>Grid step</translation>
    </message>
    <message>
        <source>Ширина по X</source>
        <translation>Width along X</translation>
    </message>
    <message>
        <source>Высота по Y</source>
        <translation>Height along Y</translation>
    </message>
    <message>
        <source>Дальность по Z</source>
        <translation>Depth along Z</translation>
    </message>
    <message>
        <source>Показать сетку в плоскости X,Y</source>
        <translation>Show the grid in the X,Y plane</translation>
    </message>
    <message>
        <source>Показать сетку в плоскости X,Z</source>
        <translation>Show the grid in the X,Z plane</translation>
    </message>
    <message>
        <source>Показать сетку в плоскости Y,Z</source>
        <translation>Show the grid in the Y,Z plane</translation>
    </message>
    <message>
        <source>Цвет (Сетки)</source>
        <translation>Color (Grids)</translation>
    </message>
    <message>
        <source>Яркость (Сетки)</source>
        <translation>Brightness (Grids)</translation>
    </message>
    <message>
        <source>Типоразмер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>M от</source>
        <translation>M from</translation>
    </message>
    <message>
        <source>M до</source>
        <translation>M to</translation>
    </message>
    <message>
        <source>Угол падения I от</source>
        <translation>Angle of incidence I from</translation>
    </message>
    <message>
        <source>Угол падения I до</source>
        <translation>Angle of incidence I to</translation>
    </message>
    <message>
        <source>Наименьший запас</source>
        <translation>Least margin</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Обозначение</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Изменение</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Разработал</source>
        <translation>Designed by</translation>
    </message>
    <message>
        <source>Проверил</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source>Утвердил</source>
        <translation>Approved by</translation>
    </message>
    <message>
        <source>Заказчик</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Дата выпуска</source>
        <translation>Date of issue</translation>
    </message>
    <message>
        <source>Примечания</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>InputHistory</name>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>InputWidgets</name>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Как в системе</source>
        <translation>As in the system</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Сцена</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Проект</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Углы, точки и направления пути звука</source>
        <translation>Angles, points and directions of the sound path</translation>
    </message>
    <message>
        <source>Чувствительность</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Промах луча при других скоростях звука</source>
        <translation>How far the ray misses at other sound speeds</translation>
    </message>
    <message>
        <source>Сдвиг Z</source>
        <translation>Shift Z</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Новый проект</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Загрузить проект...</source>
        <translation>Load project...</translation>
    </message>
    <message>
        <source>Сохранить проект</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Сохранить проект как...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>Последние проекты</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>Экспорт в STEP...</source>
        <translation>Export to STEP...</translation>
    </message>
    <message>
        <source>Экспорт сцены в glTF...</source>
        <translation>Export the scene to glTF...</translation>
    </message>
    <message>
        <source>Отчёт в PDF...</source>
        <translation>Report to PDF...</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Масштаб 1.000</source>
        <translation>Scale 1.000</translation>
    </message>
    <message>
        <source>Акустика</source>
        <translation>Acoustics</translation>
    </message>
    <message>
        <source>Волны в трубе, энергия через границу и пучок</source>
        <translation>Waves in the pipe, energy through the boundary and the beam</translation>
    </message>
    <message>
        <source>Редактор сцены: оси, фон, сетки и виды</source>
        <translation>Scene editor: axes, background, grids and views</translation>
    </message>
    <message>
        <source>Редактор проекта: труба, ПЭП и отражатель</source>
        <translation>Project editor: pipe, transducer and reflector</translation>
    </message>
    <message>
        <source>Масштаб: тяните мышью вверх и вниз</source>
        <translation>Zoom: drag the mouse up and down</translation>
    </message>
    <message>
        <source>Сдвиг вдоль оси трубы (Z): тяните мышью</source>
        <translation>Shift along the pipe axis (Z): drag the mouse</translation>
    </message>
    <message>
        <source>Поворот вокруг осей X и Y: тяните мышью</source>
        <translation>Rotate about the X and Y axes: drag the mouse</translation>
    </message>
    <message>
        <source>Поворот вокруг оси Z: тяните мышью</source>
        <translation>Rotate about the Z axis: drag the mouse</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Руководство</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>RotX=200 RotY=200 RotZ=200 гон</source>
        <translation>RotX=200 RotY=200 RotZ=200 gon</translation>
    </message>
    <message>
        <source>Допуски</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>Работает ли проект во всём диапазоне температур при допусках изготовления</source>
        <translation>Whether the project works over the whole temperature range with the manufacturing tolerances</translation>
    </message>
    <message>
        <source>Подобрать...</source>
        <translation>Search design...</translation>
    </message>
    <message>
        <source>Чертёж...</source>
        <translation>Drawing...</translation>
    </message>
</context>
<context>
    <name>MaterialChoice</name>
    <message>
        <source>Свой материал</source>
        <translation>Own material</translation>
    </message>
    <message>
        <source>Материалы...</source>
        <translation>Materials...</translation>
    </message>
    <message>
        <source>Добавить, изменить или удалить свои материалы</source>
        <translation>Add, change or delete your own materials</translation>
    </message>
    <message>
        <source>Материал</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>%1 / %2 м/с</source>
        <translation>%1 / %2 m/s</translation>
    </message>
    <message>
        <source>%1 м/с</source>
        <translation>%1 m/s</translation>
    </message>
    <message>
        <source>Продольная: %1; поперечная: %2</source>
        <translation>Longitudinal: %1; shear: %2</translation>
    </message>
</context>
<context>
    <name>MaterialLibrary</name>
    <message>
        <source>%1 скорость %2 м/с вне пределов %3–%4 м/с</source>
        <translation>%1 speed %2 m/s is outside %3–%4 m/s</translation>
    </message>
    <message>
        <source>%1 скорость %2 м/с должна быть целым числом</source>
        <translation>%1 speed %2 m/s must be a whole number</translation>
    </message>
    <message>
        <source>запись не является объектом</source>
        <translation>the entry is not an object</translation>
    </message>
    <message>
        <source>поле «%1» должно быть %2</source>
        <translation>field “%1” must be %2</translation>
    </message>
    <message>
        <source>строкой</source>
        <translation>a string</translation>
    </message>
    <message>
        <source>числом</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>списком из &quot;pipe&quot; и &quot;waveguide&quot;</source>
        <translation>a list of &quot;pipe&quot; and &quot;waveguide&quot;</translation>
    </message>
    <message>
        <source>неизвестное назначение в поле «use»; допустимы &quot;pipe&quot; и &quot;waveguide&quot;</source>
        <translation>unknown use in field “use”; &quot;pipe&quot; and &quot;waveguide&quot; are allowed</translation>
    </message>
    <message>
        <source>не задано название</source>
        <translation>no name given</translation>
    </message>
    <message>
        <source>Продольная</source>
        <translation>Longitudinal</translation>
    </message>
    <message>
        <source>Поперечная</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>поперечная скорость должна быть меньше продольной</source>
        <translation>the shear speed must be lower than the longitudinal one</translation>
    </message>
    <message>
        <source>не указано, для чего материал: для трубы или для волновода</source>
        <translation>it is not said what the material is for: the pipe or the waveguide</translation>
    </message>
    <message>
        <source>Материал №%1</source>
        <translation>Material no. %1</translation>
    </message>
    <message>
        <source>Материал «%1»</source>
        <translation>Material “%1”</translation>
    </message>
    <message>
        <source>: название уже занято</source>
        <translation>: the name is already taken</translation>
    </message>
    <message>
        <source>это не файл материалов (нет &quot;format&quot;: &quot;%1&quot;)</source>
        <translation>this is not a materials file (no &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>не указана версия формата</source>
        <translation>the format version is not given</translation>
    </message>
    <message>
        <source>файл записан более новой версией программы (версия формата %1)</source>
        <translation>the file was written by a newer version of the program (format version %1)</translation>
    </message>
    <message>
        <source>нет списка &quot;materials&quot;</source>
        <translation>no &quot;materials&quot; list</translation>
    </message>
    <message>
        <source>Материал №%1: %2</source>
        <translation>Material no. %1: %2</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>Библиотека материалов %1 не прочитана: %2.</source>
        <translation>The material library %1 was not read: %2.</translation>
    </message>
    <message>
        <source>Файл материалов пользователя %1 не прочитан: %2. Используется только встроенная библиотека; файл оставлен без изменений, исправьте его.</source>
        <translation>The user&apos;s materials file %1 was not read: %2. Only the shipped library is used; the file is left unchanged, please correct it.</translation>
    </message>
    <message>
        <source>Файл материалов пользователя %1 не прочитан (%2); исправьте его или уберите, чтобы не потерять свои записи.</source>
        <translation>The user&apos;s materials file %1 was not read (%2); correct it or move it away so as not to lose your entries.</translation>
    </message>
    <message>
        <source>Не удалось записать файл материалов %1: %2</source>
        <translation>Could not write the materials file %1: %2</translation>
    </message>
    <message>
        <source>нельзя создать папку</source>
        <translation>cannot create the folder</translation>
    </message>
    <message>
        <source>%1 скорость: температурный коэффициент %2 м/с/К вне пределов ±%3 м/с/К</source>
        <translation>%1 speed: temperature coefficient %2 m/s/K is outside ±%3 m/s/K</translation>
    </message>
    <message>
        <source>температура, к которой отнесены коэффициенты, %1 °C вне пределов %2</source>
        <translation>the temperature the coefficients refer to, %1 °C, is outside %2</translation>
    </message>
    <message>
        <source>у диапазона температур коэффициентов нет второй границы</source>
        <translation>the coefficients&apos; temperature range lacks its other end</translation>
    </message>
    <message>
        <source>граница диапазона температур коэффициентов %1 °C вне пределов %2</source>
        <translation>an end of the coefficients&apos; temperature range, %1 °C, is outside %2</translation>
    </message>
    <message>
        <source>диапазон температур коэффициентов: начало %1 °C должно быть ниже конца %2 °C</source>
        <translation>coefficients&apos; temperature range: its start %1 °C must be below its end %2 °C</translation>
    </message>
    <message>
        <source>числом или null</source>
        <translation>a number or null</translation>
    </message>
    <message>
        <source>плотность %1 кг/м³ вне пределов %2–%3 кг/м³</source>
        <translation>density %1 kg/m³ is outside %2–%3 kg/m³</translation>
    </message>
    <message>
        <source>затухание %1 дБ/мм вне пределов 0–%2 дБ/мм</source>
        <translation>attenuation %1 dB/mm is outside 0–%2 dB/mm</translation>
    </message>
    <message>
        <source>парой чисел [от, до] или null</source>
        <translation>a pair of numbers [from, to] or null</translation>
    </message>
    <message>
        <source>название или источник длиннее %1 знаков</source>
        <translation>the name or the source is longer than %1 characters</translation>
    </message>
    <message>
        <source>Материал №%1: текст длиннее %2 знаков обрезан</source>
        <translation>Material no. %1: a text longer than %2 characters was cut</translation>
    </message>
    <message>
        <source>Файл материалов пользователя %1: %2.</source>
        <translation>The user&apos;s materials file %1: %2.</translation>
    </message>
</context>
<context>
    <name>Materials</name>
    <message>
        <source>Сталь углеродистая (Ст20, AISI 1020)</source>
        <translation>Carbon steel (St20, AISI 1020)</translation>
    </message>
    <message>
        <source>NDT Resource Center (Iowa State University), таблица «Acoustic Properties of Common Materials»: Steel 1020</source>
        <translation>NDT Resource Center (Iowa State University), table “Acoustic Properties of Common Materials”: Steel 1020</translation>
    </message>
    <message>
        <source>Сталь нержавеющая аустенитная (AISI 302, 12Х18Н10Т)</source>
        <translation>Austenitic stainless steel (AISI 302, 12Kh18N10T)</translation>
    </message>
    <message>
        <source>Olympus (Evident), таблица скоростей звука в материалах: Steel, 302 austenitic stainless</source>
        <translation>Olympus (Evident), table of sound speeds in materials: Steel, 302 austenitic stainless</translation>
    </message>
    <message>
        <source>Чугун серый</source>
        <translation>Grey cast iron</translation>
    </message>
    <message>
        <source>CRC Handbook of Chemistry and Physics, таблица «Speed of Sound in Various Media»: Iron, cast</source>
        <translation>CRC Handbook of Chemistry and Physics, table “Speed of Sound in Various Media”: Iron, cast</translation>
    </message>
    <message>
        <source>Чугун высокопрочный (с шаровидным графитом)</source>
        <translation>Ductile cast iron (spheroidal graphite)</translation>
    </message>
    <message>
        <source>Olympus (Evident), таблица скоростей звука в материалах: Iron, cast (fast); чугун с шаровидным графитом лежит у верхней границы литых чугунов</source>
        <translation>Olympus (Evident), table of sound speeds in materials: Iron, cast (fast); ductile iron lies at the upper end of cast irons</translation>
    </message>
    <message>
        <source>Медь</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>CRC Handbook of Chemistry and Physics, таблица «Speed of Sound in Various Media»: Copper, annealed</source>
        <translation>CRC Handbook of Chemistry and Physics, table “Speed of Sound in Various Media”: Copper, annealed</translation>
    </message>
    <message>
        <source>Алюминиевый сплав (АД33, 6061-T6)</source>
        <translation>Aluminium alloy (AD33, 6061-T6)</translation>
    </message>
    <message>
        <source>NDT Resource Center (Iowa State University), таблица «Acoustic Properties of Common Materials»: Aluminum 6061-T6</source>
        <translation>NDT Resource Center (Iowa State University), table “Acoustic Properties of Common Materials”: Aluminum 6061-T6</translation>
    </message>
    <message>
        <source>ПВХ жёсткий</source>
        <translation>Rigid PVC</translation>
    </message>
    <message>
        <source>J. и H. Krautkrämer, «Ultrasonic Testing of Materials», таблица скоростей звука: Polyvinylchloride, hard; продольная совпадает с таблицей Olympus (Evident)</source>
        <translation>J. and H. Krautkrämer, “Ultrasonic Testing of Materials”, table of sound speeds: Polyvinylchloride, hard; the longitudinal speed agrees with the Olympus (Evident) table</translation>
    </message>
    <message>
        <source>Полиэтилен ПНД (HDPE)</source>
        <translation>High-density polyethylene (HDPE)</translation>
    </message>
    <message>
        <source>Продольная: L. Mažeika, R. Šliteris, A. Vladišauskas, «Measurement of velocity and attenuation for ultrasonic longitudinal waves in the polyethylene samples», Ultragarsas (Ultrasound), 2010: трубный полиэтилен PE80, 2030–2060 м/с на 1–3,5 МГц (табличные 2460 м/с для HDPE вообще на 20 % выше измеренных на трубах). Поперечная оценена по коэффициенту Пуассона 0,41; зависит от марки и температуры, проверьте на образце</source>
        <translation>Longitudinal: L. Mažeika, R. Šliteris, A. Vladišauskas, “Measurement of velocity and attenuation for ultrasonic longitudinal waves in the polyethylene samples”, Ultragarsas (Ultrasound), 2010: pipe polyethylene PE80, 2030–2060 m/s at 1–3.5 MHz (the tabulated 2460 m/s for HDPE in general is 20 % above the values measured on pipes). Shear estimated from a Poisson&apos;s ratio of 0.41; depends on grade and temperature, check on a sample</translation>
    </message>
    <message>
        <source>Полипропилен</source>
        <translation>Polypropylene</translation>
    </message>
    <message>
        <source>Типичное значение для гомополимера; поперечная оценена по коэффициенту Пуассона 0,40. Зависит от марки и температуры; проверьте на образце</source>
        <translation>Typical value for the homopolymer; shear estimated from a Poisson&apos;s ratio of 0.40. Depends on grade and temperature; check on a sample</translation>
    </message>
    <message>
        <source>Стеклопластик (стекловолокно и эпоксид)</source>
        <translation>Glass-reinforced plastic (glass fibre and epoxy)</translation>
    </message>
    <message>
        <source>Типичное значение для намотанных труб с 50 % стекловолокна по объёму; поперечная оценена по коэффициенту Пуассона 0,30. Материал анизотропен; измерьте на образце</source>
        <translation>Typical value for wound pipes with 50 % glass fibre by volume; shear estimated from a Poisson&apos;s ratio of 0.30. The material is anisotropic; measure on a sample</translation>
    </message>
    <message>
        <source>PEEK (полиэфирэфиркетон)</source>
        <translation>PEEK (polyether ether ketone)</translation>
    </message>
    <message>
        <source>Рассчитано по модулям из ультразвуковых измерений (K = 6,25 ГПа, G = 1,52 ГПа; J. Materials Science, «Ultrasonic evaluation of polyether ether ketone and carbon fiber-reinforced PEEK») при плотности 1,30 г/см³</source>
        <translation>Calculated from moduli measured by ultrasound (K = 6.25 GPa, G = 1.52 GPa; J. Materials Science, “Ultrasonic evaluation of polyether ether ketone and carbon fiber-reinforced PEEK”) at a density of 1.30 g/cm³</translation>
    </message>
    <message>
        <source>Полиэфиримид (PEI, ULTEM 1000)</source>
        <translation>Polyetherimide (PEI, ULTEM 1000)</translation>
    </message>
    <message>
        <source>Типичное значение для ненаполненной марки; поперечная оценена по коэффициенту Пуассона 0,38. Проверьте на образце</source>
        <translation>Typical value for the unfilled grade; shear estimated from a Poisson&apos;s ratio of 0.38. Check on a sample</translation>
    </message>
    <message>
        <source>Полифениленсульфид (PPS)</source>
        <translation>Polyphenylene sulfide (PPS)</translation>
    </message>
    <message>
        <source>Типичное значение для ненаполненной марки; поперечная оценена по коэффициенту Пуассона 0,37. Проверьте на образце</source>
        <translation>Typical value for the unfilled grade; shear estimated from a Poisson&apos;s ratio of 0.37. Check on a sample</translation>
    </message>
    <message>
        <source>Сшитый полистирол (Rexolite 1422)</source>
        <translation>Cross-linked polystyrene (Rexolite 1422)</translation>
    </message>
    <message>
        <source>C-Lec Plastics, паспорт материала Rexolite 1422</source>
        <translation>C-Lec Plastics, Rexolite 1422 data sheet</translation>
    </message>
    <message>
        <source>ПММА (оргстекло)</source>
        <translation>PMMA (acrylic glass)</translation>
    </message>
    <message>
        <source>Продольная: J. и H. Krautkrämer, «Ultrasonic Testing of Materials», и Olympus (Evident), таблицы скоростей звука: Acrylic resin (Perspex). Поперечная: NDT Resource Center (Iowa State University), таблица «Acoustic Properties of Common Materials»: Acrylic Resin, 0,112 см/мкс</source>
        <translation>Longitudinal: J. and H. Krautkrämer, “Ultrasonic Testing of Materials”, and Olympus (Evident), tables of sound speeds: Acrylic resin (Perspex). Shear: NDT Resource Center (Iowa State University), table “Acoustic Properties of Common Materials”: Acrylic Resin, 0.112 cm/µs</translation>
    </message>
    <message>
        <source>Полисульфон (PSU)</source>
        <translation>Polysulfone (PSU)</translation>
    </message>
    <message>
        <source>Продольная и поперечная: опубликованного значения не найдено; скорости считаются не зависящими от температуры</source>
        <translation>Longitudinal and shear: no published value found; the speeds are taken as independent of temperature</translation>
    </message>
    <message>
        <source>Продольная: Warwick Ultrasound (Уорикский университет), открытый набор функций «Speed-of-Sound-with-T», c_cu_long = 4652 − 0,6786·T + 0,0009662·T², квадратичная аппроксимация измерений 2022 г.; коэффициент — производная при 20 °C, диапазон измерений в источнике не указан. Поперечная: опубликованного значения не найдено (в том же наборе она задана таблицей измерений, которой в нём нет)</source>
        <translation>Longitudinal: Warwick Ultrasound (University of Warwick), open function set «Speed-of-Sound-with-T», c_cu_long = 4652 − 0.6786·T + 0.0009662·T², quadratic fit of 2022 measurements; the coefficient is its derivative at 20 °C, the measured range is not stated in the source. Shear: no published value found (the same set gives it as a table of measurements it does not contain)</translation>
    </message>
    <message>
        <source>Warwick Ultrasound (Уорикский университет), открытый набор функций «Speed-of-Sound-with-T»: квадратичные аппроксимации измерений 2022 г., c_PEEK = 2627 − 2,371·T + 0,005498·T² (от 12 до 70 °C) и c_PEEK_shear = 1161 − 1,335·T + 0,0043·T²; коэффициенты — их производные при 20 °C. Для поперечной диапазон в источнике не указан, принят диапазон продольной; по словам авторов, она согласуется с докладом «Method for Acoustic Characterization of Materials in Temperature» (WCNDT, 2016), сам доклад не сверен. Продольная по аппроксимации при 20 °C 2582 м/с, на 2 % выше табличной</source>
        <translation>Warwick Ultrasound (University of Warwick), open function set «Speed-of-Sound-with-T»: quadratic fits of 2022 measurements, c_PEEK = 2627 − 2.371·T + 0.005498·T² (12 to 70 °C) and c_PEEK_shear = 1161 − 1.335·T + 0.0043·T²; the coefficients are their derivatives at 20 °C. The source states no range for shear, the longitudinal one is taken; according to the authors it agrees with the paper «Method for Acoustic Characterization of Materials in Temperature» (WCNDT, 2016), which was not checked here. The fit gives 2582 m/s longitudinal at 20 °C, 2 % above the tabulated value</translation>
    </message>
    <message>
        <source>Продольная и поперечная: опубликованного значения не найдено. Зависимость от температуры измерена (J. E. Carlson, J. van Deventer, A. Scolan, C. Carlander, «Frequency and temperature dependence of acoustic properties of polymers used in pulse-echo systems», IEEE Ultrasonics Symposium, 2003, от 5 до 37 °C; J. L. Melchor, A. A. Petrauskas, «Ultrasonic studies of polymethyl methacrylate», Ind. Eng. Chem., 1952), но численных значений в доступных текстах нет; скорости считаются не зависящими от температуры</source>
        <translation>Longitudinal and shear: no published value found. The temperature dependence has been measured (J. E. Carlson, J. van Deventer, A. Scolan, C. Carlander, «Frequency and temperature dependence of acoustic properties of polymers used in pulse-echo systems», IEEE Ultrasonics Symposium, 2003, 5 to 37 °C; J. L. Melchor, A. A. Petrauskas, «Ultrasonic studies of polymethyl methacrylate», Ind. Eng. Chem., 1952), but the available texts give no figures; the speeds are taken as independent of temperature</translation>
    </message>
    <message>
        <source>Продольная и поперечная: опубликованного значения не найдено. Линейная зависимость от температуры измерена (D. E. Bray, J. Vela, R. S. Al-Zubi, «Stress and temperature effects on ultrasonic properties in cross-linked and high density polyethylene», J. Pressure Vessel Technology, 2005, от −6 до 44 °C), но численных значений в доступных текстах нет; скорости считаются не зависящими от температуры</source>
        <translation>Longitudinal and shear: no published value found. A linear temperature dependence has been measured (D. E. Bray, J. Vela, R. S. Al-Zubi, «Stress and temperature effects on ultrasonic properties in cross-linked and high density polyethylene», J. Pressure Vessel Technology, 2005, −6 to 44 °C), but the available texts give no figures; the speeds are taken as independent of temperature</translation>
    </message>
    <message>
        <source>нет данных</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>, от %1 до %2 °C</source>
        <translation>, %1 to %2 °C</translation>
    </message>
    <message>
        <source>Плотность: ГОСТ 1050 и справочник «Марочник сталей и сплавов» для стали 20, 7,85 г/см³; таблица NDT Resource Center даёт для Steel 1020 близкое значение</source>
        <translation>Density: GOST 1050 and the handbook “Marochnik staley i splavov” for steel 20, 7.85 g/cm³; the NDT Resource Center table gives a close value for Steel 1020</translation>
    </message>
    <message>
        <source>Плотность: ASM Handbook, т. 1, «Properties of Wrought Stainless Steels»: AISI 302, 7,9 г/см³; у 12Х18Н10Т та же</source>
        <translation>Density: ASM Handbook, vol. 1, “Properties of Wrought Stainless Steels”: AISI 302, 7.9 g/cm³; the same for 12Kh18N10T</translation>
    </message>
    <message>
        <source>Плотность: ГОСТ 1412 и ASM Handbook, т. 1, «Gray Iron»: 6,95–7,35 г/см³, взято 7,2 г/см³ (марка СЧ20)</source>
        <translation>Density: GOST 1412 and ASM Handbook, vol. 1, “Gray Iron”: 6.95–7.35 g/cm³, 7.2 g/cm³ taken (grade SCh20)</translation>
    </message>
    <message>
        <source>Плотность: ISO 1083 и ASM Handbook, т. 1, «Ductile Iron»: 7,1 г/см³</source>
        <translation>Density: ISO 1083 and ASM Handbook, vol. 1, “Ductile Iron”: 7.1 g/cm³</translation>
    </message>
    <message>
        <source>Плотность: CRC Handbook of Chemistry and Physics, медь отожжённая, 8,93 г/см³</source>
        <translation>Density: CRC Handbook of Chemistry and Physics, annealed copper, 8.93 g/cm³</translation>
    </message>
    <message>
        <source>Плотность: ASM Handbook, т. 2, Aluminum 6061-T6, 2,70 г/см³</source>
        <translation>Density: ASM Handbook, vol. 2, Aluminum 6061-T6, 2.70 g/cm³</translation>
    </message>
    <message>
        <source>Плотность: J. и H. Krautkrämer, «Ultrasonic Testing of Materials», таблица свойств: Polyvinylchloride, hard, 1,4 г/см³</source>
        <translation>Density: J. and H. Krautkrämer, “Ultrasonic Testing of Materials”, table of properties: Polyvinylchloride, hard, 1.4 g/cm³</translation>
    </message>
    <message>
        <source>Плотность: ГОСТ 18599 и EN 12201 для трубного полиэтилена PE80/PE100 (базовая смола 0,94–0,96 г/см³), взято 0,95 г/см³</source>
        <translation>Density: GOST 18599 and EN 12201 for pipe polyethylene PE80/PE100 (base resin 0.94–0.96 g/cm³), 0.95 g/cm³ taken</translation>
    </message>
    <message>
        <source>Плотность: типичная для гомополимера, 0,90–0,91 г/см³ (ISO 1183); проверьте по паспорту марки</source>
        <translation>Density: typical of the homopolymer, 0.90–0.91 g/cm³ (ISO 1183); check the grade&apos;s data sheet</translation>
    </message>
    <message>
        <source>Плотность: по правилу смесей для 50 % по объёму E-стекла (2,54 г/см³) и эпоксида (1,2 г/см³); проверьте на образце</source>
        <translation>Density: by the rule of mixtures for 50 % by volume of E-glass (2.54 g/cm³) and epoxy (1.2 g/cm³); check on a sample</translation>
    </message>
    <message>
        <source>Плотность: 1,30 г/см³, та же, что в расчёте скоростей (J. Materials Science, «Ultrasonic evaluation of polyether ether ketone and carbon fiber-reinforced PEEK»)</source>
        <translation>Density: 1.30 g/cm³, the same as in the calculation of the speeds (J. Materials Science, “Ultrasonic evaluation of polyether ether ketone and carbon fiber-reinforced PEEK”)</translation>
    </message>
    <message>
        <source>Плотность: паспорт ULTEM 1000, 1,27 г/см³ (ASTM D792)</source>
        <translation>Density: ULTEM 1000 data sheet, 1.27 g/cm³ (ASTM D792)</translation>
    </message>
    <message>
        <source>Плотность: типичная для ненаполненной марки, 1,35 г/см³ (ASTM D792); проверьте по паспорту</source>
        <translation>Density: typical of the unfilled grade, 1.35 g/cm³ (ASTM D792); check the data sheet</translation>
    </message>
    <message>
        <source>Плотность: C-Lec Plastics, паспорт материала Rexolite 1422, 1,05 г/см³</source>
        <translation>Density: C-Lec Plastics, Rexolite 1422 data sheet, 1.05 g/cm³</translation>
    </message>
    <message>
        <source>Плотность: NDT Resource Center (Iowa State University), таблица «Acoustic Properties of Common Materials»: Acrylic Resin, 1,18 г/см³</source>
        <translation>Density: NDT Resource Center (Iowa State University), table “Acoustic Properties of Common Materials”: Acrylic Resin, 1.18 g/cm³</translation>
    </message>
    <message>
        <source>Плотность: типичная для ненаполненной марки, 1,24 г/см³ (ASTM D792); проверьте по паспорту</source>
        <translation>Density: typical of the unfilled grade, 1.24 g/cm³ (ASTM D792); check the data sheet</translation>
    </message>
    <message>
        <source>%1 м/с/К (%2%3)</source>
        <translation>%1 m/s/K (%2%3)</translation>
    </message>
</context>
<context>
    <name>MaterialsDialog</name>
    <message>
        <source>труба</source>
        <translation>pipe</translation>
    </message>
    <message>
        <source>волновод</source>
        <translation>waveguide</translation>
    </message>
    <message>
        <source>встроенный</source>
        <translation>shipped</translation>
    </message>
    <message>
        <source>изменён</source>
        <translation>changed</translation>
    </message>
    <message>
        <source>свой</source>
        <translation>own</translation>
    </message>
    <message>
        <source> м/с</source>
        <translation> m/s</translation>
    </message>
    <message>
        <source>Материалы</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Продольная, м/с</source>
        <translation>Longitudinal, m/s</translation>
    </message>
    <message>
        <source>Поперечная, м/с</source>
        <translation>Shear, m/s</translation>
    </message>
    <message>
        <source>Для</source>
        <translation>For</translation>
    </message>
    <message>
        <source>Откуда</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Источник</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>для трубы</source>
        <translation>for the pipe</translation>
    </message>
    <message>
        <source>для волновода</source>
        <translation>for the waveguide</translation>
    </message>
    <message>
        <source>Скорость продольных волн</source>
        <translation>Longitudinal wave speed</translation>
    </message>
    <message>
        <source>Скорость поперечных волн</source>
        <translation>Shear wave speed</translation>
    </message>
    <message>
        <source>Назначение</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Источник данных</source>
        <translation>Data source</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Свои материалы хранятся в файле %1</source>
        <translation>Your own materials are kept in the file %1</translation>
    </message>
    <message>
        <source>материал «%1» уже есть</source>
        <translation>material “%1” already exists</translation>
    </message>
    <message>
        <source>выберите материал в списке</source>
        <translation>choose a material in the list</translation>
    </message>
    <message>
        <source>встроенный материал нельзя переименовать; чтобы завести новый, нажмите «Добавить»</source>
        <translation>a shipped material cannot be renamed; to make a new one, press “Add”</translation>
    </message>
    <message>
        <source>встроенный материал удалить нельзя</source>
        <translation>a shipped material cannot be deleted</translation>
    </message>
    <message>
        <source>Материал не сохранён: </source>
        <translation>Material not saved: </translation>
    </message>
    <message>
        <source>нет данных</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>Продольная, м/с/К</source>
        <translation>Longitudinal, m/s/K</translation>
    </message>
    <message>
        <source>Поперечная, м/с/К</source>
        <translation>Shear, m/s/K</translation>
    </message>
    <message>
        <source> м/с/К</source>
        <translation> m/s/K</translation>
    </message>
    <message>
        <source> °C</source>
        <translation> °C</translation>
    </message>
    <message>
        <source>не задан</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>продольной</source>
        <translation>longitudinal</translation>
    </message>
    <message>
        <source>поперечной</source>
        <translation>shear</translation>
    </message>
    <message>
        <source>при</source>
        <translation>at</translation>
    </message>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Изменение скорости с температурой</source>
        <translation>Speed change with temperature</translation>
    </message>
    <message>
        <source>Коэффициенты верны</source>
        <translation>Coefficients hold</translation>
    </message>
    <message>
        <source>Плотность, кг/м³</source>
        <translation>Density, kg/m³</translation>
    </message>
    <message>
        <source> кг/м³</source>
        <translation> kg/m³</translation>
    </message>
    <message>
        <source>не задана</source>
        <translation>not set</translation>
    </message>
    <message>
        <source> дБ/мм</source>
        <translation> dB/mm</translation>
    </message>
    <message>
        <source>не задано</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>Плотность</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Затухание на 1 МГц</source>
        <translation>Attenuation at 1 MHz</translation>
    </message>
    <message>
        <source>Источник плотности и затухания</source>
        <translation>Source of the density and attenuation</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Источник коэффициентов</source>
        <translation>Source of the coefficients</translation>
    </message>
</context>
<context>
    <name>ModelExport</name>
    <message>
        <source>Без имени</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Экспорт в STEP</source>
        <translation>Export to STEP</translation>
    </message>
    <message>
        <source>Экспорт сцены в glTF</source>
        <translation>Export the scene to glTF</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Не удалось записать в стандартный вывод: %1</source>
        <translation>Could not write to the standard output: %1</translation>
    </message>
</context>
<context>
    <name>PartsFit</name>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Волноводы</source>
        <translation>The waveguides</translation>
    </message>
    <message>
        <source>Основания волноводов</source>
        <translation>The waveguide bases</translation>
    </message>
    <message>
        <source>Пьезопластины</source>
        <translation>The piezo elements</translation>
    </message>
    <message>
        <source>Ушки скобы</source>
        <translation>The bracket lugs</translation>
    </message>
    <message>
        <source>выступают из корпуса сбоку на %1 мм</source>
        <translation>stick out of the housing&apos;s side by %1 mm</translation>
    </message>
    <message>
        <source>выступают из корпуса сверху на %1 мм</source>
        <translation>stick out of the housing&apos;s top by %1 mm</translation>
    </message>
    <message>
        <source>уходят под корпус, в стенку трубы, на %1 мм</source>
        <translation>reach below the housing, into the pipe wall, by %1 mm</translation>
    </message>
    <message>
        <source>выступают из корпуса спереди (+Z) на %1 мм</source>
        <translation>stick out of the housing&apos;s front (+Z) by %1 mm</translation>
    </message>
    <message>
        <source>выступают из корпуса сзади (−Z) на %1 мм</source>
        <translation>stick out of the housing&apos;s back (−Z) by %1 mm</translation>
    </message>
    <message>
        <source>двух преобразователей входят друг в друга на %1 мм</source>
        <translation>of the two transducers run into each other by %1 mm</translation>
    </message>
    <message>
        <source>Отверстие отражателя не просверлить снаружи: его ось уходит в полость трубы в %1 мм от фокуса</source>
        <translation>The reflector&apos;s hole cannot be drilled from outside: its axis runs into the bore %1 mm from the focus</translation>
    </message>
    <message>
        <source>Отверстие отражателя не просверлить: его ось в %1 мм от фокуса проходит через основание волновода</source>
        <translation>The reflector&apos;s hole cannot be drilled: its axis passes through a waveguide base %1 mm from the focus</translation>
    </message>
    <message>
        <source>Отверстие отражателя не просверлить: его ось в %1 мм от фокуса проходит через волновод</source>
        <translation>The reflector&apos;s hole cannot be drilled: its axis passes through a waveguide %1 mm from the focus</translation>
    </message>
    <message>
        <source>Волноводы стоят за краем показанного сектора трубы на %1 мм</source>
        <translation>The waveguides stand beyond the edge of the drawn pipe sector by %1 mm</translation>
    </message>
    <message>
        <source>Волноводы стоят перед началом показанной трубы на %1 мм</source>
        <translation>The waveguides stand before the start of the drawn pipe by %1 mm</translation>
    </message>
    <message>
        <source>Волноводы стоят за концом показанной трубы на %1 мм</source>
        <translation>The waveguides stand beyond the end of the drawn pipe by %1 mm</translation>
    </message>
</context>
<context>
    <name>PathReport</name>
    <message>
        <source>Диаметр трубы равен нулю</source>
        <translation>The pipe diameter is zero</translation>
    </message>
    <message>
        <source>Хорда длиннее наружного диаметра трубы</source>
        <translation>The chord is longer than the pipe&apos;s outer diameter</translation>
    </message>
    <message>
        <source>Фокус лежит вне стенки трубы</source>
        <translation>The focus lies outside the pipe wall</translation>
    </message>
    <message>
        <source>Луч из фокуса подходит к поверхности трубы снаружи</source>
        <translation>The ray from the focus reaches the pipe surface from outside</translation>
    </message>
    <message>
        <source>Луч от фокуса до конца хорды выходит из стенки во внутреннюю полость трубы</source>
        <translation>The ray from the focus to the chord end leaves the wall into the pipe bore</translation>
    </message>
    <message>
        <source>Нет преломленной волны: угол падения больше критического</source>
        <translation>No refracted wave: the angle of incidence exceeds the critical angle</translation>
    </message>
    <message>
        <source>Отверстие отражателя не помещается в стенке трубы</source>
        <translation>The reflector hole does not fit in the pipe wall</translation>
    </message>
    <message>
        <source>В трубу входит и продольная волна: два эха</source>
        <translation>A longitudinal wave also enters the pipe: two echoes</translation>
    </message>
    <message>
        <source>Стенка не тоньше радиуса трубы</source>
        <translation>The wall is not thinner than the pipe&apos;s radius</translation>
    </message>
</context>
<context>
    <name>PathStateNote</name>
    <message>
        <source>Нет пути звука</source>
        <translation>No sound path</translation>
    </message>
    <message>
        <source>Замечания к конструкции</source>
        <translation>Construction warnings</translation>
    </message>
    <message>
        <source>Конструкция:</source>
        <translation>Construction:</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>нет изображения</source>
        <translation>no picture</translation>
    </message>
    <message>
        <source>Сохранить картинку в файл</source>
        <translation>Save the picture to a file</translation>
    </message>
    <message>
        <source>Файл «%1» уже существует. Заменить его?</source>
        <translation>The file “%1” already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>не удалось закодировать изображение (%1)</source>
        <translation>could not encode the picture (%1)</translation>
    </message>
    <message>
        <source>не удалось закодировать изображение TGA</source>
        <translation>could not encode the TGA picture</translation>
    </message>
    <message>
        <source>неизвестный формат изображения %1</source>
        <translation>unknown picture format %1</translation>
    </message>
    <message>
        <source>нет изображения</source>
        <translation>no picture</translation>
    </message>
</context>
<context>
    <name>PictureFilter</name>
    <message>
        <source>Все изображения (%1);;</source>
        <translation>All pictures (%1);;</translation>
    </message>
</context>
<context>
    <name>PictureSizeBox</name>
    <message>
        <source>Сохранять пропорции</source>
        <translation>Keep proportions</translation>
    </message>
    <message>
        <source>Размер картинки:</source>
        <translation>Picture size:</translation>
    </message>
    <message>
        <source>пикс.</source>
        <translation>px</translation>
    </message>
</context>
<context>
    <name>PipeSizeChoice</name>
    <message>
        <source>сталь</source>
        <translation>steel</translation>
    </message>
    <message>
        <source>нержавеющая сталь</source>
        <translation>stainless steel</translation>
    </message>
    <message>
        <source>полиэтилен (PE)</source>
        <translation>polyethylene (PE)</translation>
    </message>
    <message>
        <source>непластифицированный ПВХ (PVC-U)</source>
        <translation>unplasticized PVC (PVC-U)</translation>
    </message>
    <message>
        <source>материал не указан</source>
        <translation>material not given</translation>
    </message>
    <message>
        <source>Свой размер</source>
        <translation>Own size</translation>
    </message>
    <message>
        <source>Стандарт, по которому выбирается труба; «Свой размер» — диаметр и стенка вводятся вручную</source>
        <translation>The standard the pipe is chosen from; “Own size”: the diameter and wall are typed by hand</translation>
    </message>
    <message>
        <source>Номинальный размер трубы по стандарту (NPS, DN или наружный диаметр) и её наружный диаметр</source>
        <translation>The pipe&apos;s nominal size in the standard (NPS, DN or outer diameter) and its outer diameter</translation>
    </message>
    <message>
        <source>Диаметр и стенка введены вручную</source>
        <translation>Diameter and wall typed by hand</translation>
    </message>
    <message>
        <source>%1 — %2 мм</source>
        <translation>%1 — %2 mm</translation>
    </message>
    <message>
        <source>%1: %2 × %3 мм, %4</source>
        <translation>%1: %2 × %3 mm, %4</translation>
    </message>
    <message>
        <source>Размер из таблицы пользователя</source>
        <translation>A size from your own table</translation>
    </message>
    <message>
        <source>Источник: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>Ряд стенки: номер сортамента (Sch, STD, XS), SDR или толщина стенки; выбор сразу задаёт диаметр и толщину стенки</source>
        <translation>The wall series: the schedule (Sch, STD, XS), the SDR or the wall thickness; a choice sets the diameter and the wall at once</translation>
    </message>
    <message>
        <source>%1 мм</source>
        <translation>%1 mm</translation>
    </message>
</context>
<context>
    <name>PipeTable</name>
    <message>
        <source>запись не является объектом</source>
        <translation>the entry is not an object</translation>
    </message>
    <message>
        <source>поле «%1» должно быть строкой</source>
        <translation>the field “%1” must be a string</translation>
    </message>
    <message>
        <source>поле «%1» должно быть числом</source>
        <translation>the field “%1” must be a number</translation>
    </message>
    <message>
        <source>неизвестный материал в поле «material»; допустимы &quot;steel&quot;, &quot;stainless&quot;, &quot;PE&quot;, &quot;PVC-U&quot; и &quot;other&quot;</source>
        <translation>unknown material in the field “material”; allowed are &quot;steel&quot;, &quot;stainless&quot;, &quot;PE&quot;, &quot;PVC-U&quot; and &quot;other&quot;</translation>
    </message>
    <message>
        <source>не задано название</source>
        <translation>no name given</translation>
    </message>
    <message>
        <source>название, стандарт, размер или ряд длиннее %1 знаков</source>
        <translation>the name, standard, size or series is longer than %1 characters</translation>
    </message>
    <message>
        <source>не задан стандарт</source>
        <translation>no standard given</translation>
    </message>
    <message>
        <source>размер «%1» должен быть числом, можно после букв: 150, DN150, NPS 1 1/2</source>
        <translation>the size “%1” must be a number, letters may come first: 150, DN150, NPS 1 1/2</translation>
    </message>
    <message>
        <source>наружный диаметр %1 мм вне пределов 0–%2 мм</source>
        <translation>the outer diameter %1 mm is outside 0–%2 mm</translation>
    </message>
    <message>
        <source>толщина стенки %1 мм должна быть больше нуля и меньше половины диаметра</source>
        <translation>the wall thickness %1 mm must be above zero and below half the diameter</translation>
    </message>
    <message>
        <source>это не таблица труб (нет &quot;format&quot;: &quot;%1&quot;)</source>
        <translation>this is not a pipe table (no &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>не указана версия формата</source>
        <translation>the format version is not given</translation>
    </message>
    <message>
        <source>файл записан более новой версией программы (версия формата %1)</source>
        <translation>the file was written by a newer version of the program (format version %1)</translation>
    </message>
    <message>
        <source>нет списка &quot;sizes&quot;</source>
        <translation>no list &quot;sizes&quot;</translation>
    </message>
    <message>
        <source>&quot;standards&quot; должно быть списком</source>
        <translation>&quot;standards&quot; must be a list</translation>
    </message>
    <message>
        <source>в списке &quot;standards&quot; у записи нет поля «standard»</source>
        <translation>an entry of the list &quot;standards&quot; has no field “standard”</translation>
    </message>
    <message>
        <source>Стандарт «%1»: название или источник длиннее %2 знаков</source>
        <translation>Standard “%1”: the title or source is longer than %2 characters</translation>
    </message>
    <message>
        <source>Размер №%1</source>
        <translation>Size no. %1</translation>
    </message>
    <message>
        <source>Размер «%1»</source>
        <translation>Size “%1”</translation>
    </message>
    <message>
        <source>название уже занято</source>
        <translation>the name is already taken</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>Таблица труб %1 не прочитана: %2.</source>
        <translation>The pipe table %1 was not read: %2.</translation>
    </message>
    <message>
        <source>Таблица труб пользователя %1 не прочитана: %2. Используются только встроенные таблицы; файл оставлен без изменений, исправьте его.</source>
        <translation>Your pipe table %1 was not read: %2. Only the shipped tables are used; the file is left as it is, please correct it.</translation>
    </message>
</context>
<context>
    <name>PlainFileRead</name>
    <message>
        <source>файла STEP</source>
        <translation>STEP file</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>нет прав на чтение файла</source>
        <translation>no permission to read the file</translation>
    </message>
    <message>
        <source>символьные ссылки по пути замкнуты в круг</source>
        <translation>the symbolic links on the path form a loop</translation>
    </message>
    <message>
        <source>путь к файлу проходит через то, что не папка</source>
        <translation>the path to the file passes through something that is not a folder</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода при чтении</source>
        <translation>input/output error while reading</translation>
    </message>
    <message>
        <source>файл не открывается для чтения (код системы %1)</source>
        <translation>the file does not open for reading (system code %1)</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>это канал (FIFO), а не обычный файл: читаются только обычные файлы</source>
        <translation>this is a pipe (FIFO), not a regular file: only regular files are read</translation>
    </message>
    <message>
        <source>это устройство, а не обычный файл: читаются только обычные файлы</source>
        <translation>this is a device, not a regular file: only regular files are read</translation>
    </message>
    <message>
        <source>это не обычный файл: читаются только обычные файлы</source>
        <translation>this is not a regular file: only regular files are read</translation>
    </message>
    <message>
        <source>файл занимает %1, а больше %2 не бывает ни у одного настоящего %3; файл не читается</source>
        <translation>the file takes %1, but no real %3 is larger than %2; the file is not read</translation>
    </message>
    <message>
        <source>файл длиннее %1, а больше не бывает ни у одного настоящего %2; файл не читается</source>
        <translation>the file is longer than %1, and no real %2 is longer; the file is not read</translation>
    </message>
    <message>
        <source>проекта</source>
        <translation>project</translation>
    </message>
    <message>
        <source>списка материалов</source>
        <translation>material list</translation>
    </message>
    <message>
        <source>изображения</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>таблицы труб</source>
        <translation>pipe table</translation>
    </message>
    <message>
        <source>списка труб</source>
        <translation>pipe list</translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>не удалось нарисовать график</source>
        <translation>could not draw the plot</translation>
    </message>
    <message>
        <source>Сохранить таблицу...</source>
        <translation>Save table...</translation>
    </message>
    <message>
        <source>Сохранить график...</source>
        <translation>Save plot...</translation>
    </message>
    <message>
        <source>Сохранить графики в файл PNG или SVG</source>
        <translation>Save the plots to a PNG or SVG file</translation>
    </message>
</context>
<context>
    <name>PresetViews</name>
    <message>
        <source>Сверху</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Снизу</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Справа</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Слева</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Спереди</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Сзади</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Триметрия</source>
        <translation>Trimetric</translation>
    </message>
</context>
<context>
    <name>ProgramCaption</name>
    <message>
        <source>Расчет хордового преобразователя (DirectX 9)</source>
        <translation>Chord transducer calculation (DirectX 9)</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>нет записи о размере и контрольной сумме модуля (%1)</source>
        <translation>no record of the module&apos;s size and checksum (%1)</translation>
    </message>
    <message>
        <source>файл модуля или запись о нём не читается</source>
        <translation>the module&apos;s file or its record cannot be read</translation>
    </message>
    <message>
        <source>файл модуля повреждён: %1 байт, а при сборке было %2</source>
        <translation>the module&apos;s file is damaged: %1 bytes, %2 when it was built</translation>
    </message>
    <message>
        <source>файл модуля повреждён: контрольная сумма не та, что записана при сборке</source>
        <translation>the module&apos;s file is damaged: its checksum is not the one recorded when it was built</translation>
    </message>
    <message>
        <source>загрузчик не назвал причину</source>
        <translation>the loader gave no reason</translation>
    </message>
</context>
<context>
    <name>ProjectEditor</name>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>м/c</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Прозрачность</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source> мм</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Редактирование проекта</source>
        <translation>Project editor</translation>
    </message>
    <message>
        <source>Труба</source>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>ПЭП</source>
        <translation>Piezo</translation>
    </message>
    <message>
        <source>Отражатель</source>
        <translation>Reflector</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Волновод</source>
        <translation>Waveguide</translation>
    </message>
    <message>
        <source>Скоба</source>
        <translation>Bracket</translation>
    </message>
    <message>
        <source>Корпус</source>
        <translation>Housing</translation>
    </message>
    <message>
        <source>Материал трубы</source>
        <translation>Pipe material</translation>
    </message>
    <message>
        <source>Материал волновода</source>
        <translation>Waveguide material</translation>
    </message>
    <message>
        <source>Показать трубу</source>
        <translation>Show the pipe</translation>
    </message>
    <message>
        <source>Скорость продольных</source>
        <translation>Longitudinal wave</translation>
    </message>
    <message>
        <source>волн</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>Скорость поперечных</source>
        <translation>Shear wave</translation>
    </message>
    <message>
        <source>Типоразмер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Диаметр трубы</source>
        <translation>Pipe diameter</translation>
    </message>
    <message>
        <source>Толщина стенки</source>
        <translation>Wall thickness</translation>
    </message>
    <message>
        <source>Изображение</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Сектор трубы</source>
        <translation>Pipe sector</translation>
    </message>
    <message>
        <source>Отступ сверху</source>
        <translation>Top margin</translation>
    </message>
    <message>
        <source>Отступ снизу</source>
        <translation>Bottom margin</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Цвет и яркость материала</source>
        <translation>Color and brightness of the material</translation>
    </message>
    <message>
        <source>Текстура трубы (использовать)</source>
        <translation>Pipe texture (use)</translation>
    </message>
    <message>
        <source>Показать переднюю кромку</source>
        <translation>Show the front edge</translation>
    </message>
    <message>
        <source>Внутренняя поверхность</source>
        <translation>Inner surface</translation>
    </message>
    <message>
        <source>отражателем и хордой</source>
        <translation>reflector and chord</translation>
    </message>
    <message>
        <source>Длина хорды</source>
        <translation>Chord length</translation>
    </message>
    <message>
        <source>Рекомендованное значение</source>
        <translation>Recommended value</translation>
    </message>
    <message>
        <source>XXXXX мм</source>
        <translation>XXXXX mm</translation>
    </message>
    <message>
        <source>Смещение фокуса</source>
        <translation>Focus shift</translation>
    </message>
    <message>
        <source>вверх-вниз</source>
        <translation>up or down</translation>
    </message>
    <message>
        <source>от нуля координат</source>
        <translation>from the origin</translation>
    </message>
    <message>
        <source>Показать хорду</source>
        <translation>Show the chord</translation>
    </message>
    <message>
        <source>Показать линии прозвучивания</source>
        <translation>Show the sounding lines</translation>
    </message>
    <message>
        <source>Цвет и яркость линий</source>
        <translation>Color and brightness of the lines</translation>
    </message>
    <message>
        <source>волн в волноводе</source>
        <translation>speed in the waveguide</translation>
    </message>
    <message>
        <source>Вариант прозвучивания</source>
        <translation>Sounding case</translation>
    </message>
    <message>
        <source>T- Поперечные волны в трубе</source>
        <translation>T- Shear waves in the pipe</translation>
    </message>
    <message>
        <source>L- Продольные волны в трубе</source>
        <translation>L- Longitudinal waves in the pipe</translation>
    </message>
    <message>
        <source>Длина волновода</source>
        <translation>Waveguide length</translation>
    </message>
    <message>
        <source>по оси</source>
        <translation>along the axis</translation>
    </message>
    <message>
        <source>Диаметр волновода</source>
        <translation>Waveguide diameter</translation>
    </message>
    <message>
        <source>Диаметр основания</source>
        <translation>Base diameter</translation>
    </message>
    <message>
        <source>Толщина основания</source>
        <translation>Base thickness</translation>
    </message>
    <message>
        <source>Длина нормали к трубе</source>
        <translation>Length of the pipe normal</translation>
    </message>
    <message>
        <source>Показать нормаль к трубе</source>
        <translation>Show the pipe normal</translation>
    </message>
    <message>
        <source>Показать касательную к трубе</source>
        <translation>Show the pipe tangent</translation>
    </message>
    <message>
        <source>Показать ось волновода</source>
        <translation>Show the waveguide axis</translation>
    </message>
    <message>
        <source>Показать волновод</source>
        <translation>Show the waveguide</translation>
    </message>
    <message>
        <source>Цвет и яркость материала волновода</source>
        <translation>Color and brightness of the waveguide material</translation>
    </message>
    <message>
        <source>Текстура волновода (использовать)</source>
        <translation>Waveguide texture (use)</translation>
    </message>
    <message>
        <source>Текстура покрытия (использовать)</source>
        <translation>Coating texture (use)</translation>
    </message>
    <message>
        <source>Вариант скобы</source>
        <translation>Bracket type</translation>
    </message>
    <message>
        <source>Сзади (Z)</source>
        <translation>Behind (Z)</translation>
    </message>
    <message>
        <source>Сверху (Y)</source>
        <translation>On top (Y)</translation>
    </message>
    <message>
        <source>Длина ушка</source>
        <translation>Lug length</translation>
    </message>
    <message>
        <source>Ширина ушка</source>
        <translation>Lug width</translation>
    </message>
    <message>
        <source>Показать оси скобы</source>
        <translation>Show the bracket axes</translation>
    </message>
    <message>
        <source>Цвет и яркость материала скобы</source>
        <translation>Color and brightness of the bracket material</translation>
    </message>
    <message>
        <source>Текстура скобы (использовать)</source>
        <translation>Bracket texture (use)</translation>
    </message>
    <message>
        <source>Вариант корпуса</source>
        <translation>Housing type</translation>
    </message>
    <message>
        <source>Полукруглый</source>
        <translation>Semicircular</translation>
    </message>
    <message>
        <source>пока нет</source>
        <translation>not yet</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Толщина</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Сдвиг по оси Z</source>
        <translation>Shift along Z</translation>
    </message>
    <message>
        <source>Показать контур корпуса</source>
        <translation>Show the housing outline</translation>
    </message>
    <message>
        <source>Цвет и яркость материала корпуса</source>
        <translation>Color and brightness of the housing material</translation>
    </message>
    <message>
        <source>Текстура корпуса (использовать)</source>
        <translation>Housing texture (use)</translation>
    </message>
    <message>
        <source>стенки трубы</source>
        <translation>pipe wall</translation>
    </message>
    <message>
        <source>Расстояние между</source>
        <translation>Distance between</translation>
    </message>
    <message>
        <source>Вариант отражателя</source>
        <translation>Reflector type</translation>
    </message>
    <message>
        <source>Плоскодонное отверстие горизонтально</source>
        <translation>Flat-bottomed hole, horizontal</translation>
    </message>
    <message>
        <source>Плоскодонное отверстие по лучу</source>
        <translation>Flat-bottomed hole along the ray</translation>
    </message>
    <message>
        <source>Цилиндр вертикально</source>
        <translation>Cylinder, vertical</translation>
    </message>
    <message>
        <source>Диаметр отражателя</source>
        <translation>Reflector diameter</translation>
    </message>
    <message>
        <source>Длина отражателя</source>
        <translation>Reflector length</translation>
    </message>
    <message>
        <source>Цвет и яркость материала отражателя</source>
        <translation>Color and brightness of the reflector material</translation>
    </message>
    <message>
        <source>Текстура отражателя (использовать)</source>
        <translation>Reflector texture (use)</translation>
    </message>
    <message>
        <source>— мм</source>
        <translation>— mm</translation>
    </message>
    <message>
        <source>Не удалось загрузить текстуру из файла «%1»%2</source>
        <translation>Could not load a texture from the file “%1”%2</translation>
    </message>
    <message>
        <source>Текстура из файла «%1» загружена, но %2</source>
        <translation>The texture from the file “%1” is loaded, but %2</translation>
    </message>
    <message>
        <source>Точное значение: %1</source>
        <translation>Exact value: %1</translation>
    </message>
    <message>
        <source>Допуски</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>нет данных</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>м/с/К</source>
        <translation>m/s/K</translation>
    </message>
    <message>
        <source>Температура</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Расчётная (скорости</source>
        <translation>Design (the speeds</translation>
    </message>
    <message>
        <source>заданы при ней)</source>
        <translation>are given at it)</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Рабочая: от</source>
        <translation>Operating: from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Изменение скоростей на кельвин</source>
        <translation>Change of the speeds per kelvin</translation>
    </message>
    <message>
        <source>Труба, продольные</source>
        <translation>Pipe, longitudinal</translation>
    </message>
    <message>
        <source>Труба, поперечные</source>
        <translation>Pipe, shear</translation>
    </message>
    <message>
        <source>Допуски изготовления, ±</source>
        <translation>Manufacturing tolerances, ±</translation>
    </message>
    <message>
        <source>Угол среза волновода</source>
        <translation>Waveguide cut angle</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Конец хорды</source>
        <translation>Chord end</translation>
    </message>
    <message>
        <source>по поверхности</source>
        <translation>along the surface</translation>
    </message>
    <message>
        <source>Расстояние M</source>
        <translation>Distance M</translation>
    </message>
    <message>
        <source>Положение отверстия</source>
        <translation>Hole position</translation>
    </message>
    <message>
        <source>Разброс скоростей</source>
        <translation>Speed scatter</translation>
    </message>
    <message>
        <source>в партии</source>
        <translation>in a batch</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Assessment</translation>
    </message>
    <message>
        <source>Допустимый промах</source>
        <translation>Allowed miss</translation>
    </message>
    <message>
        <source>½ диаметра отражателя</source>
        <translation>½ reflector diameter</translation>
    </message>
    <message>
        <source>Распределение отклонений</source>
        <translation>Distribution of deviations</translation>
    </message>
    <message>
        <source>равномерное в пределах допуска</source>
        <translation>uniform within the tolerance</translation>
    </message>
    <message>
        <source>Акустика</source>
        <translation>Acoustics</translation>
    </message>
    <message>
        <source>Рабочая частота</source>
        <translation>Working frequency</translation>
    </message>
    <message>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Плотность</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>кг/м³</source>
        <translation>kg/m³</translation>
    </message>
    <message>
        <source>Затухание на 1 МГц</source>
        <translation>Attenuation at 1 MHz</translation>
    </message>
    <message>
        <source>(0 — не известно)</source>
        <translation>(0: not known)</translation>
    </message>
    <message>
        <source>дБ/мм</source>
        <translation>dB/mm</translation>
    </message>
    <message>
        <source>нормальное, допуск = 3σ</source>
        <translation>normal, tolerance = 3σ</translation>
    </message>
    <message>
        <source>Этот вариант корпуса пока не готов</source>
        <translation>This housing variant is not available yet</translation>
    </message>
    <message>
        <source>Меняет трубу и всё, что стоит на ней</source>
        <translation>Changes the pipe and everything that sits on it</translation>
    </message>
    <message>
        <source>Меняет внутреннюю поверхность трубы и рекомендованные хорду и фокус</source>
        <translation>Changes the pipe&apos;s inner surface and the recommended chord and focus</translation>
    </message>
    <message>
        <source>Двигает концы хорды, путь звука и оба волновода</source>
        <translation>Moves the chord&apos;s ends, the sound path and both waveguides</translation>
    </message>
    <message>
        <source>Двигает отражатель вдоль оси трубы относительно хорды</source>
        <translation>Moves the reflector along the pipe axis relative to the chord</translation>
    </message>
    <message>
        <source>Двигает фокус вверх-вниз, а с ним путь звука и волноводы</source>
        <translation>Moves the focus up and down, and with it the sound path and the waveguides</translation>
    </message>
    <message>
        <source>Меняет угол преломления, а с ним наклон волноводов</source>
        <translation>Changes the angle of refraction, and with it the tilt of the waveguides</translation>
    </message>
    <message>
        <source>Меняет угол падения, а с ним наклон волноводов</source>
        <translation>Changes the angle of incidence, and with it the tilt of the waveguides</translation>
    </message>
    <message>
        <source>Двигает основание и ПЭП вдоль оси волновода</source>
        <translation>Moves the base and the transducer along the waveguide axis</translation>
    </message>
    <message>
        <source>Наружная поверхность</source>
        <translation>Outer surface</translation>
    </message>
    <message>
        <source>Расстояние M между</source>
        <translation>Distance M between</translation>
    </message>
    <message>
        <source>Диаметр пьезоэлемента</source>
        <translation>Piezo element diameter</translation>
    </message>
    <message>
        <source>Толщина пьезопластины</source>
        <translation>Piezo plate thickness</translation>
    </message>
    <message>
        <source>Показать пьезоэлемент</source>
        <translation>Show the piezo element</translation>
    </message>
    <message>
        <source>Показать скобу</source>
        <translation>Show the bracket</translation>
    </message>
    <message>
        <source>Показать корпус</source>
        <translation>Show the housing</translation>
    </message>
    <message>
        <source>Показать разъёмы LEMO</source>
        <translation>Show the LEMO connectors</translation>
    </message>
    <message>
        <source>Положение от наружной</source>
        <translation>Height above the outer</translation>
    </message>
    <message>
        <source>разъёмами</source>
        <translation>the connectors</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>ограничена диаметром трубы: %1 мм</source>
        <translation>limited by the pipe diameter: %1 mm</translation>
    </message>
    <message>
        <source>В расчёте и на картинке хорда равна диаметру трубы; введённая длина вернётся, как только труба станет шире</source>
        <translation>The calculation and the picture take the pipe diameter as the chord; the entered length comes back as soon as the pipe is wide enough</translation>
    </message>
    <message>
        <source>Хорда, M и фокус, при которых эхо попадает на отражатель в самом широком диапазоне, с учётом всех проверок</source>
        <translation>The chord, M and focus that keep the echo on the reflector over the widest range, within every check</translation>
    </message>
    <message>
        <source>Подобрать...</source>
        <translation>Search design...</translation>
    </message>
    <message>
        <source>M от</source>
        <translation>M from</translation>
    </message>
    <message>
        <source>M до</source>
        <translation>M to</translation>
    </message>
    <message>
        <source>диаметр трубы</source>
        <translation>pipe diameter</translation>
    </message>
    <message>
        <source>Угол падения I от</source>
        <translation>Angle of incidence I from</translation>
    </message>
    <message>
        <source>Угол падения I до</source>
        <translation>Angle of incidence I to</translation>
    </message>
    <message>
        <source>Наименьший запас</source>
        <translation>Least margin</translation>
    </message>
    <message>
        <source>любой</source>
        <translation>any</translation>
    </message>
    <message>
        <source>На сколько процентов может вырасти скорость в трубе или упасть скорость в волноводе, прежде чем нужная волна пропадёт</source>
        <translation>How many percent the pipe&apos;s speed may rise or the waveguide&apos;s fall before the wanted wave is lost</translation>
    </message>
    <message>
        <source>Документ</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Поля основной надписи чертежа и отчёта</source>
        <translation>The title block of the drawing and the report</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>пропущена запятая или объект не закрыт</source>
        <translation>a comma is missing or an object is not closed</translation>
    </message>
    <message>
        <source>нет двоеточия после имени</source>
        <translation>no colon after a name</translation>
    </message>
    <message>
        <source>массив не закрыт</source>
        <translation>an array is not closed</translation>
    </message>
    <message>
        <source>нет запятой между значениями</source>
        <translation>no comma between values</translation>
    </message>
    <message>
        <source>недопустимое значение</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>файл обрывается на числе</source>
        <translation>the file breaks off in a number</translation>
    </message>
    <message>
        <source>недопустимое число</source>
        <translation>invalid number</translation>
    </message>
    <message>
        <source>недопустимая escape-последовательность</source>
        <translation>invalid escape sequence</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>строка не закрыта</source>
        <translation>a string is not closed</translation>
    </message>
    <message>
        <source>ожидался объект</source>
        <translation>an object was expected</translation>
    </message>
    <message>
        <source>слишком глубокая вложенность</source>
        <translation>nesting too deep</translation>
    </message>
    <message>
        <source>документ слишком велик</source>
        <translation>the document is too large</translation>
    </message>
    <message>
        <source>лишний текст после конца документа</source>
        <translation>extra text after the end of the document</translation>
    </message>
    <message>
        <source>ошибка синтаксиса JSON</source>
        <translation>JSON syntax error</translation>
    </message>
    <message>
        <source>«%1» в разделе «%2»</source>
        <translation>“%1” in section “%2”</translation>
    </message>
    <message>
        <source>раздел «%1» должен быть объектом { ... }</source>
        <translation>section “%1” must be an object { ... }</translation>
    </message>
    <message>
        <source>%1 должно быть именем файла в кавычках или null</source>
        <translation>%1 must be a file name in quotes or null</translation>
    </message>
    <message>
        <source>%1 должно быть числом</source>
        <translation>%1 must be a number</translation>
    </message>
    <message>
        <source>это не проект программы: нет строки &quot;format&quot;: &quot;%1&quot;</source>
        <translation>this is not a project of this program: no line &quot;format&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>неверный номер версии формата: ожидалась строка вида &quot;%1.%2&quot;</source>
        <translation>wrong format version: a string like &quot;%1.%2&quot; was expected</translation>
    </message>
    <message>
        <source>проект записан более новой версией программы (формат %1, эта версия читает %2.x)</source>
        <translation>the project was written by a newer version of the program (format %1, this version reads %2.x)</translation>
    </message>
    <message>
        <source>Проекты (*%1);;Все файлы (*)</source>
        <translation>Projects (*%1);;All files (*)</translation>
    </message>
    <message>
        <source>Не удалось загрузить проект «%1»:
%2</source>
        <translation>Could not load the project “%1”:
%2</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>ошибка в строке %1: %2</source>
        <translation>error in line %1: %2</translation>
    </message>
    <message>
        <source>в файле нет объекта { ... } проекта</source>
        <translation>the file holds no project object { ... }</translation>
    </message>
    <message>
        <source>Не удалось сохранить проект «%1»:
%2
Прежний файл, если он был, не изменён.</source>
        <translation>Could not save the project “%1”:
%2
The previous file, if there was one, is unchanged.</translation>
    </message>
    <message>
        <source>эта версия программы не умеет читать проекты формата %1</source>
        <translation>this version of the program cannot read projects of format %1</translation>
    </message>
    <message>
        <source>%1 должно быть текстом в кавычках</source>
        <translation>%1 must be text in quotes</translation>
    </message>
</context>
<context>
    <name>ProjectLoad</name>
    <message>
        <source>true или false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>числом</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>названием в кавычках</source>
        <translation>a name in quotes</translation>
    </message>
    <message>
        <source>целым числом</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>«%1»: %2 вне пределов от %3 до %4, взято %5</source>
        <translation>“%1”: %2 is outside %3 to %4, %5 taken</translation>
    </message>
    <message>
        <source>«%1»: %2 округлено до %3 (знаков после запятой: %4)</source>
        <translation>“%1”: %2 rounded to %3 (decimals: %4)</translation>
    </message>
    <message>
        <source>«%1»: материала «%2» нет в библиотеке, скорости взяты из проекта</source>
        <translation>“%1”: the material “%2” is not in the library, the speeds are taken from the project</translation>
    </message>
    <message>
        <source>«%1»: у материала «%2» в библиотеке другие скорости, скорости взяты из проекта</source>
        <translation>“%1”: the material “%2” has other speeds in the library, the speeds are taken from the project</translation>
    </message>
    <message>
        <source>«%1» в разделе «%2» должно быть %3</source>
        <translation>“%1” in section “%2” must be %3</translation>
    </message>
    <message>
        <source>одним из слов: %1</source>
        <translation>one of the words: %1</translation>
    </message>
    <message>
        <source>«%1»: название материала длиннее %2 знаков, обрезано</source>
        <translation>“%1”: the material&apos;s name is longer than %2 characters, cut</translation>
    </message>
    <message>
        <source>«%1»: %2 больше диаметра трубы, в расчёте %3</source>
        <translation>“%1”: %2 is larger than the pipe diameter, %3 is used in the calculation</translation>
    </message>
    <message>
        <source>«%1»: название типоразмера длиннее %2 знаков, обрезано</source>
        <translation>“%1”: the pipe size&apos;s name is longer than %2 characters, cut</translation>
    </message>
    <message>
        <source>«%1»: типоразмера «%2» нет в таблицах труб, показан «Свой размер»</source>
        <translation>“%1”: the pipe size “%2” is not in the pipe tables, “Own size” is shown</translation>
    </message>
    <message>
        <source>«%1»: у типоразмера «%2» в таблице другие диаметр или стенка, размеры взяты из проекта, показан «Свой размер»</source>
        <translation>“%1”: the pipe size “%2” has another diameter or wall in the table, the project&apos;s figures are taken, “Own size” is shown</translation>
    </message>
    <message>
        <source>«%1»: текст длиннее %2 знаков обрезан</source>
        <translation>“%1”: text longer than %2 characters was cut</translation>
    </message>
</context>
<context>
    <name>ProjectSession</name>
    <message>
        <source>Без имени</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Загрузить проект</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Сохранить проект как</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>Проект «%1» изменён. Сохранить изменения?</source>
        <translation>The project “%1” has changed. Save the changes?</translation>
    </message>
    <message>
        <source>Файл не найден и убран из списка: %1</source>
        <translation>File not found and removed from the list: %1</translation>
    </message>
    <message>
        <source>(список пуст)</source>
        <translation>(the list is empty)</translation>
    </message>
    <message>
        <source>Проект «%1» загружен. Изменено при загрузке:
</source>
        <translation>The project “%1” is loaded. Changed while loading:
</translation>
    </message>
    <message>
        <source>файл не найден; он убран из списка последних проектов</source>
        <translation>file not found; it is removed from the recent projects</translation>
    </message>
</context>
<context>
    <name>ProjectTextures</name>
    <message>
        <source>текстура %1: «%2»: %3</source>
        <translation>texture %1: “%2”: %3</translation>
    </message>
    <message>
        <source>текстура %1: не удалось загрузить «%2» (%3), взята текстура по умолчанию</source>
        <translation>texture %1: could not load “%2” (%3), the default texture is used</translation>
    </message>
    <message>
        <source>устройство не приняло текстуру</source>
        <translation>the device did not take the texture</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Хордовый преобразователь: путь звука</source>
        <translation>Chord transducer: the sound path</translation>
    </message>
    <message>
        <source>Вид сцены</source>
        <translation>Scene view</translation>
    </message>
</context>
<context>
    <name>ReportPdfExport</name>
    <message>
        <source>Отчёт в PDF</source>
        <translation>Report to PDF</translation>
    </message>
    <message>
        <source>Отчёт.pdf</source>
        <translation>Report.pdf</translation>
    </message>
</context>
<context>
    <name>ReportTable</name>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>м/с</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>мкс</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>свой (скорости заданы)</source>
        <translation>own (speeds entered)</translation>
    </message>
    <message>
        <source>Волны в трубе</source>
        <translation>Waves in the pipe</translation>
    </message>
    <message>
        <source>поперечные (случай T)</source>
        <translation>shear (case T)</translation>
    </message>
    <message>
        <source>продольные (случай L)</source>
        <translation>longitudinal (case L)</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Путь существует</source>
        <translation>Path exists</translation>
    </message>
    <message>
        <source>Причина</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Путь звука</source>
        <translation>Sound path</translation>
    </message>
    <message>
        <source>Преломление</source>
        <translation>Refraction</translation>
    </message>
    <message>
        <source>Угол падения I</source>
        <translation>Angle of incidence I</translation>
    </message>
    <message>
        <source>Угол преломления W</source>
        <translation>Angle of refraction W</translation>
    </message>
    <message>
        <source>Скорость в трубе</source>
        <translation>Speed in the pipe</translation>
    </message>
    <message>
        <source>Скорость в волноводе</source>
        <translation>Speed in the waveguide</translation>
    </message>
    <message>
        <source>Критический угол падения</source>
        <translation>Critical angle of incidence</translation>
    </message>
    <message>
        <source>Запас до критического угла</source>
        <translation>Margin to the critical angle</translation>
    </message>
    <message>
        <source>Точки (преобразователь у +X)</source>
        <translation>Points (transducer at +X)</translation>
    </message>
    <message>
        <source>Фокус</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Конец хорды</source>
        <translation>Chord end</translation>
    </message>
    <message>
        <source>Конец волновода</source>
        <translation>Waveguide end</translation>
    </message>
    <message>
        <source>Конец основания волновода</source>
        <translation>Waveguide base end</translation>
    </message>
    <message>
        <source>Наружная грань ПЭП</source>
        <translation>Outer face of the piezo element</translation>
    </message>
    <message>
        <source>Конец уха скобы</source>
        <translation>Bracket lug end</translation>
    </message>
    <message>
        <source>Направления</source>
        <translation>Directions</translation>
    </message>
    <message>
        <source>Луч из фокуса</source>
        <translation>Ray from the focus</translation>
    </message>
    <message>
        <source>Нормаль к поверхности трубы</source>
        <translation>Normal to the pipe surface</translation>
    </message>
    <message>
        <source>Ось волновода</source>
        <translation>Waveguide axis</translation>
    </message>
    <message>
        <source>Производные величины</source>
        <translation>Derived figures</translation>
    </message>
    <message>
        <source>Угол оси волновода к оси трубы</source>
        <translation>Angle of the waveguide axis to the pipe axis</translation>
    </message>
    <message>
        <source>Угол оси волновода к нормали трубы</source>
        <translation>Angle of the waveguide axis to the pipe normal</translation>
    </message>
    <message>
        <source>Длина луча от фокуса до конца хорды</source>
        <translation>Ray length from the focus to the chord end</translation>
    </message>
    <message>
        <source>Расстояние между ПЭП и его зеркальной копией</source>
        <translation>Distance between the piezo element and its mirror copy</translation>
    </message>
    <message>
        <source>Высота центра ПЭП над поверхностью трубы</source>
        <translation>Height of the piezo element centre above the pipe surface</translation>
    </message>
    <message>
        <source>Стенка трубы</source>
        <translation>Pipe wall</translation>
    </message>
    <message>
        <source>Внутренний радиус трубы</source>
        <translation>Pipe inner radius</translation>
    </message>
    <message>
        <source>Наружный радиус трубы</source>
        <translation>Pipe outer radius</translation>
    </message>
    <message>
        <source>Высота хорды (расстояние от оси трубы)</source>
        <translation>Chord height (distance from the pipe axis)</translation>
    </message>
    <message>
        <source>Высота хорды в долях радиуса</source>
        <translation>Chord height as a share of the radius</translation>
    </message>
    <message>
        <source>Расстояние фокуса от оси трубы</source>
        <translation>Distance of the focus from the pipe axis</translation>
    </message>
    <message>
        <source>Наименьшее расстояние луча от оси трубы</source>
        <translation>Smallest distance of the ray from the pipe axis</translation>
    </message>
    <message>
        <source>Глубина выхода луча за внутреннюю поверхность</source>
        <translation>Depth the ray goes beyond the inner surface</translation>
    </message>
    <message>
        <source>Расстояние от фокуса до самой глубокой точки луча</source>
        <translation>Distance from the focus to the ray&apos;s deepest point</translation>
    </message>
    <message>
        <source>Длина луча в стенке</source>
        <translation>Ray length in the wall</translation>
    </message>
    <message>
        <source>Ближайшая к оси точка отверстия отражателя</source>
        <translation>Point of the reflector hole nearest the axis</translation>
    </message>
    <message>
        <source>Самая далёкая от оси точка отверстия отражателя</source>
        <translation>Point of the reflector hole farthest from the axis</translation>
    </message>
    <message>
        <source>Время распространения звука</source>
        <translation>Sound travel time</translation>
    </message>
    <message>
        <source>В стенке трубы по лучу</source>
        <translation>In the pipe wall along the ray</translation>
    </message>
    <message>
        <source>В стержне волновода</source>
        <translation>In the waveguide rod</translation>
    </message>
    <message>
        <source>В основании волновода</source>
        <translation>In the waveguide base</translation>
    </message>
    <message>
        <source>От ПЭП через отражатель до парного ПЭП</source>
        <translation>From the piezo element via the reflector to its pair</translation>
    </message>
    <message>
        <source>Рекомендованные значения</source>
        <translation>Recommended values</translation>
    </message>
    <message>
        <source>Рекомендованная длина хорды</source>
        <translation>Recommended chord length</translation>
    </message>
    <message>
        <source>Длина хорды минус рекомендованная</source>
        <translation>Chord length minus the recommended one</translation>
    </message>
    <message>
        <source>Рекомендованное смещение фокуса</source>
        <translation>Recommended focus shift</translation>
    </message>
    <message>
        <source>Смещение фокуса минус рекомендованное</source>
        <translation>Focus shift minus the recommended one</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Наружный диаметр трубы</source>
        <translation>Pipe outer diameter</translation>
    </message>
    <message>
        <source>Толщина стенки трубы</source>
        <translation>Pipe wall thickness</translation>
    </message>
    <message>
        <source>Скорость продольных волн в трубе</source>
        <translation>Longitudinal wave speed in the pipe</translation>
    </message>
    <message>
        <source>Скорость поперечных волн в трубе</source>
        <translation>Shear wave speed in the pipe</translation>
    </message>
    <message>
        <source>Материал трубы</source>
        <translation>Pipe material</translation>
    </message>
    <message>
        <source>Скорость продольных волн в волноводе</source>
        <translation>Longitudinal wave speed in the waveguide</translation>
    </message>
    <message>
        <source>Материал волновода</source>
        <translation>Waveguide material</translation>
    </message>
    <message>
        <source>Длина хорды</source>
        <translation>Chord length</translation>
    </message>
    <message>
        <source>Расстояние M между отражателем и хордой</source>
        <translation>Distance M between the reflector and the chord</translation>
    </message>
    <message>
        <source>Смещение фокуса</source>
        <translation>Focus shift</translation>
    </message>
    <message>
        <source>Длина волновода по оси</source>
        <translation>Waveguide length along the axis</translation>
    </message>
    <message>
        <source>Толщина основания волновода</source>
        <translation>Waveguide base thickness</translation>
    </message>
    <message>
        <source>Толщина пьезопластины</source>
        <translation>Piezo plate thickness</translation>
    </message>
    <message>
        <source>Документ</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Версия программы</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Файл проекта</source>
        <translation>Project file</translation>
    </message>
    <message>
        <source>не сохранён</source>
        <translation>not saved</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>плоскодонное отверстие горизонтально</source>
        <translation>flat-bottomed hole, horizontal</translation>
    </message>
    <message>
        <source>плоскодонное отверстие по лучу</source>
        <translation>flat-bottomed hole along the ray</translation>
    </message>
    <message>
        <source>цилиндр вертикально</source>
        <translation>vertical cylinder</translation>
    </message>
    <message>
        <source>Отражатель</source>
        <translation>Reflector</translation>
    </message>
    <message>
        <source>Длина стенки вдоль линии луча от конца хорды</source>
        <translation>Length of wall along the ray&apos;s line from the chord end</translation>
    </message>
    <message>
        <source>Диаметр отражателя</source>
        <translation>Reflector diameter</translation>
    </message>
    <message>
        <source>Длина отражателя по оси</source>
        <translation>Reflector length along its axis</translation>
    </message>
    <message>
        <source>м/с/К</source>
        <translation>m/s/K</translation>
    </message>
    <message>
        <source>Температура и допуски</source>
        <translation>Temperatures and tolerances</translation>
    </message>
    <message>
        <source>Вывод</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Работает во всём диапазоне при допусках</source>
        <translation>Works over the whole range with the tolerances</translation>
    </message>
    <message>
        <source>Расчётная температура</source>
        <translation>Design temperature</translation>
    </message>
    <message>
        <source>Рабочая температура от</source>
        <translation>Operating temperature from</translation>
    </message>
    <message>
        <source>Рабочая температура до</source>
        <translation>Operating temperature to</translation>
    </message>
    <message>
        <source>Изменение скорости продольных волн в трубе</source>
        <translation>Change of the pipe&apos;s longitudinal speed</translation>
    </message>
    <message>
        <source>Изменение скорости поперечных волн в трубе</source>
        <translation>Change of the pipe&apos;s shear speed</translation>
    </message>
    <message>
        <source>Изменение скорости в волноводе</source>
        <translation>Change of the waveguide&apos;s speed</translation>
    </message>
    <message>
        <source>Допуск угла среза волновода, ±</source>
        <translation>Tolerance of the waveguide cut angle, ±</translation>
    </message>
    <message>
        <source>Допуск положения конца хорды, ±</source>
        <translation>Tolerance of the chord end&apos;s position, ±</translation>
    </message>
    <message>
        <source>Допуск расстояния M, ±</source>
        <translation>Tolerance of distance M, ±</translation>
    </message>
    <message>
        <source>Допуск положения отверстия, ±</source>
        <translation>Tolerance of the hole&apos;s position, ±</translation>
    </message>
    <message>
        <source>Допуск толщины стенки, ±</source>
        <translation>Tolerance of the wall thickness, ±</translation>
    </message>
    <message>
        <source>Разброс скоростей в партии, ±</source>
        <translation>Speed scatter in a batch, ±</translation>
    </message>
    <message>
        <source>Допустимый промах</source>
        <translation>Allowed miss</translation>
    </message>
    <message>
        <source>Распределение отклонений</source>
        <translation>Distribution of deviations</translation>
    </message>
    <message>
        <source>нормальное, допуск = 3σ</source>
        <translation>normal, tolerance = 3σ</translation>
    </message>
    <message>
        <source>равномерное в пределах допуска</source>
        <translation>uniform within the tolerance</translation>
    </message>
    <message>
        <source>Работает без допусков от (— ниже диапазона)</source>
        <translation>Works without tolerances from (— below the range)</translation>
    </message>
    <message>
        <source>Работает без допусков до (— выше диапазона)</source>
        <translation>Works without tolerances to (— above the range)</translation>
    </message>
    <message>
        <source>Промах в худшем сочетании допусков</source>
        <translation>Miss in the worst combination of tolerances</translation>
    </message>
    <message>
        <source>Температура худшего сочетания</source>
        <translation>Temperature of the worst combination</translation>
    </message>
    <message>
        <source>Запас до допустимого промаха</source>
        <translation>Margin to the allowed miss</translation>
    </message>
    <message>
        <source>Выход годных</source>
        <translation>Yield</translation>
    </message>
    <message>
        <source>Случайных сборок</source>
        <translation>Random builds</translation>
    </message>
    <message>
        <source>кг/м³</source>
        <translation>kg/m³</translation>
    </message>
    <message>
        <source>дБ/мм</source>
        <translation>dB/mm</translation>
    </message>
    <message>
        <source>дБ</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Отражённая продольная</source>
        <translation>Reflected longitudinal</translation>
    </message>
    <message>
        <source>Отражённая поперечная</source>
        <translation>Reflected shear</translation>
    </message>
    <message>
        <source>Прошедшая продольная</source>
        <translation>Transmitted longitudinal</translation>
    </message>
    <message>
        <source>Прошедшая поперечная</source>
        <translation>Transmitted shear</translation>
    </message>
    <message>
        <source>В трубу входит и продольная волна (под углом %1): два эха</source>
        <translation>A longitudinal wave also enters the pipe (at %1): two echoes</translation>
    </message>
    <message>
        <source>Волны, входящие в трубу</source>
        <translation>Waves entering the pipe</translation>
    </message>
    <message>
        <source>продольная под углом </source>
        <translation>longitudinal at </translation>
    </message>
    <message>
        <source>поперечная под углом </source>
        <translation>shear at </translation>
    </message>
    <message>
        <source>Волны в трубе и критические углы (из волновода)</source>
        <translation>Waves in the pipe and critical angles (from the waveguide)</translation>
    </message>
    <message>
        <source>Первый критический угол</source>
        <translation>First critical angle</translation>
    </message>
    <message>
        <source>Второй критический угол</source>
        <translation>Second critical angle</translation>
    </message>
    <message>
        <source>Угол второй (продольной) волны в трубе</source>
        <translation>Angle of the second (longitudinal) wave in the pipe</translation>
    </message>
    <message>
        <source>Угол второй (поперечной) волны в трубе</source>
        <translation>Angle of the second (shear) wave in the pipe</translation>
    </message>
    <message>
        <source>Запас до потери волны: рост скорости в трубе</source>
        <translation>Margin before the wave is lost: rise of the pipe speed</translation>
    </message>
    <message>
        <source>Запас до потери волны: падение скорости в волноводе</source>
        <translation>Margin before the wave is lost: fall of the waveguide speed</translation>
    </message>
    <message>
        <source>Доли энергии: из волновода в трубу</source>
        <translation>Energy shares: from the waveguide into the pipe</translation>
    </message>
    <message>
        <source>Доли энергии: эхо из трубы в волновод</source>
        <translation>Energy shares: the echo from the pipe into the waveguide</translation>
    </message>
    <message>
        <source>Потери на пути от ПЭП до парного ПЭП</source>
        <translation>Losses from the piezo element to its pair</translation>
    </message>
    <message>
        <source>На границе волновод–труба, туда и обратно</source>
        <translation>At the waveguide–pipe boundary, there and back</translation>
    </message>
    <message>
        <source>Затухание в волноводе, основании и стенке, туда и обратно</source>
        <translation>Attenuation in the waveguide, base and wall, there and back</translation>
    </message>
    <message>
        <source>Затухание волновода задано</source>
        <translation>Waveguide attenuation given</translation>
    </message>
    <message>
        <source>Затухание трубы задано</source>
        <translation>Pipe attenuation given</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Пучок</source>
        <translation>Beam</translation>
    </message>
    <message>
        <source>Приближение</source>
        <translation>Approximation</translation>
    </message>
    <message>
        <source>дальняя зона круглого поршня, плоская граница без контактного слоя</source>
        <translation>far field of a circular piston, flat boundary without a couplant layer</translation>
    </message>
    <message>
        <source>Длина волны в волноводе</source>
        <translation>Wavelength in the waveguide</translation>
    </message>
    <message>
        <source>Длина волны в трубе</source>
        <translation>Wavelength in the pipe</translation>
    </message>
    <message>
        <source>Ближняя зона ПЭП в волноводе</source>
        <translation>Near field of the piezo element in the waveguide</translation>
    </message>
    <message>
        <source>Путь до отражателя, приведённый к волноводу</source>
        <translation>Path to the reflector, reduced to the waveguide</translation>
    </message>
    <message>
        <source>Отражатель в дальней зоне</source>
        <translation>Reflector in the far field</translation>
    </message>
    <message>
        <source>Половина угла расхождения (−6 дБ) в волноводе</source>
        <translation>Half angle of divergence (−6 dB) in the waveguide</translation>
    </message>
    <message>
        <source>Половина угла расхождения (−6 дБ) в трубе</source>
        <translation>Half angle of divergence (−6 dB) in the pipe</translation>
    </message>
    <message>
        <source>Ширина пучка (−6 дБ) у отражателя</source>
        <translation>Beam width (−6 dB) at the reflector</translation>
    </message>
    <message>
        <source>Отверстие в пучке (−6 дБ)</source>
        <translation>Hole within the beam (−6 dB)</translation>
    </message>
    <message>
        <source>Отверстие остаётся в пучке: падение скорости в трубе до</source>
        <translation>Hole stays in the beam: pipe speed down to</translation>
    </message>
    <message>
        <source>Отверстие остаётся в пучке: рост скорости в трубе до</source>
        <translation>Hole stays in the beam: pipe speed up to</translation>
    </message>
    <message>
        <source>Диаметр пьезопластины</source>
        <translation>Piezo plate diameter</translation>
    </message>
    <message>
        <source>Рабочая частота</source>
        <translation>Working frequency</translation>
    </message>
    <message>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Скорость поперечных волн в волноводе</source>
        <translation>Shear wave speed in the waveguide</translation>
    </message>
    <message>
        <source>Плотность материала трубы</source>
        <translation>Density of the pipe material</translation>
    </message>
    <message>
        <source>Плотность материала волновода</source>
        <translation>Density of the waveguide material</translation>
    </message>
    <message>
        <source>Затухание в трубе на 1 МГц (0 — не задано)</source>
        <translation>Attenuation in the pipe at 1 MHz (0: not given)</translation>
    </message>
    <message>
        <source>Затухание в волноводе на 1 МГц (0 — не задано)</source>
        <translation>Attenuation in the waveguide at 1 MHz (0: not given)</translation>
    </message>
    <message>
        <source>Зерно</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Замечание</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Детали помещаются и не мешают друг другу</source>
        <translation>The parts fit and clear each other</translation>
    </message>
    <message>
        <source>Конструкция</source>
        <translation>Construction</translation>
    </message>
</context>
<context>
    <name>RunProgram</name>
    <message>
        <source>нет OpenGL, а платформа «%1» не показывает окон</source>
        <translation>no OpenGL, and the platform “%1” shows no windows</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Could not write the file “%1”: %2</translation>
    </message>
    <message>
        <source>символьная ссылка «%1» лежит в общей папке (с битом sticky) и принадлежит другому пользователю: по такой ссылке программа не пишет</source>
        <translation>the symbolic link “%1” lies in a shared (sticky) folder and belongs to another user: the program does not write through such a link</translation>
    </message>
    <message>
        <source>это канал (FIFO): программа не ждёт, пока его кто-нибудь прочтёт; выберите обычный файл</source>
        <translation>this is a pipe (FIFO): the program does not wait for someone to read it; choose a regular file</translation>
    </message>
</context>
<context>
    <name>SceneEditor</name>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Состояние сцены</source>
        <translation>Scene settings</translation>
    </message>
    <message>
        <source>Система координат</source>
        <translation>Coordinate system</translation>
    </message>
    <message>
        <source>Фон</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Сетки</source>
        <translation>Grids</translation>
    </message>
    <message>
        <source>Виды</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>Показать систему координат</source>
        <translation>Show the coordinate system</translation>
    </message>
    <message>
        <source>длина +</source>
        <translation>length +</translation>
    </message>
    <message>
        <source>длина -</source>
        <translation>length -</translation>
    </message>
    <message>
        <source>Цвет осей координат и яркость</source>
        <translation>Color and brightness of the axes</translation>
    </message>
    <message>
        <source>Показать стрелки на осях координат</source>
        <translation>Show arrows on the axes</translation>
    </message>
    <message>
        <source>Диаметр</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Длина</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Цвет фона и яркость</source>
        <translation>Color and brightness of the background</translation>
    </message>
    <message>
        <source>Загрузить текстуру</source>
        <translation>Load texture</translation>
    </message>
    <message>
        <source>Размеры</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Шаг сетки</source>
        <translation>Grid step</translation>
    </message>
    <message>
        <source>Ширина по X</source>
        <translation>Width along X</translation>
    </message>
    <message>
        <source>Высота по Y</source>
        <translation>Height along Y</translation>
    </message>
    <message>
        <source>Дальность по Z</source>
        <translation>Depth along Z</translation>
    </message>
    <message>
        <source>Показать сетку в плоскости X,Y</source>
        <translation>Show the grid in the X,Y plane</translation>
    </message>
    <message>
        <source>Показать сетку в плоскости X,Z</source>
        <translation>Show the grid in the X,Z plane</translation>
    </message>
    <message>
        <source>Показать сетку в плоскости Y,Z</source>
        <translation>Show the grid in the Y,Z plane</translation>
    </message>
    <message>
        <source>Цвет линий сетки и яркость</source>
        <translation>Color and brightness of the grid lines</translation>
    </message>
    <message>
        <source>Перерисовывать непрерывно</source>
        <translation>Redraw continuously</translation>
    </message>
    <message>
        <source>Текстуры фона пока нет</source>
        <translation>There is no background texture yet</translation>
    </message>
    <message>
        <source>Стрелки пока рисуются всегда вместе с осями</source>
        <translation>For now the arrows are always drawn with the axes</translation>
    </message>
    <message>
        <source>Ось X</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Ось Y</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>Ось Z</source>
        <translation>Z axis</translation>
    </message>
</context>
<context>
    <name>ScenePicture</name>
    <message>
        <source>нет устройства OpenGL 3.3 (нужен дисплей X, например xvfb-run -a)</source>
        <translation>no OpenGL 3.3 device (an X display is needed, e.g. xvfb-run -a)</translation>
    </message>
    <message>
        <source>размер %1 x %2 вне пределов 1..%3</source>
        <translation>size %1 x %2 outside 1..%3</translation>
    </message>
    <message>
        <source>картинку не удалось построить</source>
        <translation>the picture could not be made</translation>
    </message>
</context>
<context>
    <name>SceneSteps</name>
    <message>
        <source>Сетки</source>
        <translation>Grids</translation>
    </message>
    <message>
        <source>Оси координат</source>
        <translation>Coordinate axes</translation>
    </message>
    <message>
        <source>Хорда и лучи</source>
        <translation>Chord and rays</translation>
    </message>
    <message>
        <source>Отражатель</source>
        <translation>Reflector</translation>
    </message>
    <message>
        <source>Вспомогательные линии</source>
        <translation>Guide lines</translation>
    </message>
    <message>
        <source>Труба</source>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>Пьезопластины</source>
        <translation>Piezo plates</translation>
    </message>
    <message>
        <source>Волноводы</source>
        <translation>Waveguides</translation>
    </message>
    <message>
        <source>Скобы</source>
        <translation>Brackets</translation>
    </message>
    <message>
        <source>Разъемы LEMO</source>
        <translation>LEMO connectors</translation>
    </message>
    <message>
        <source>Корпус</source>
        <translation>Housing</translation>
    </message>
</context>
<context>
    <name>SceneTexture</name>
    <message>
        <source>Текстура трубы</source>
        <translation>Pipe texture</translation>
    </message>
    <message>
        <source>Текстура волновода</source>
        <translation>Waveguide texture</translation>
    </message>
    <message>
        <source>Текстура покрытия</source>
        <translation>Coating texture</translation>
    </message>
    <message>
        <source>Текстура отражателя</source>
        <translation>Reflector texture</translation>
    </message>
    <message>
        <source>Текстура скобы</source>
        <translation>Bracket texture</translation>
    </message>
    <message>
        <source>Текстура корпуса</source>
        <translation>Housing texture</translation>
    </message>
</context>
<context>
    <name>SensitivityWindow</name>
    <message>
        <source>от %1 до %2 %</source>
        <translation>from %1 to %2 %</translation>
    </message>
    <message>
        <source>до %1 %</source>
        <translation>up to %1 %</translation>
    </message>
    <message>
        <source>от %1 %</source>
        <translation>from %1 %</translation>
    </message>
    <message>
        <source>при любом изменении</source>
        <translation>at any change</translation>
    </message>
    <message>
        <source>Чувствительность</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source> мм</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Промах, который ещё принимает отражатель; сначала половина его диаметра</source>
        <translation>The miss the reflector still takes; at first half its diameter</translation>
    </message>
    <message>
        <source>Скорость в трубе:</source>
        <translation>Speed in the pipe:</translation>
    </message>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Скорость в волноводе:</source>
        <translation>Speed in the waveguide:</translation>
    </message>
    <message>
        <source>Допуск:</source>
        <translation>Tolerance:</translation>
    </message>
    <message>
        <source>Изменение скорости в трубе, %</source>
        <translation>Change of the speed in the pipe, %</translation>
    </message>
    <message>
        <source>Изменение скорости в волноводе, %</source>
        <translation>Change of the speed in the waveguide, %</translation>
    </message>
    <message>
        <source>Сохранить точки графиков в файл CSV</source>
        <translation>Save the plotted points to a CSV file</translation>
    </message>
    <message>
        <source>Чувствительность.csv</source>
        <translation>Sensitivity.csv</translation>
    </message>
    <message>
        <source>Чувствительность.png</source>
        <translation>Sensitivity.png</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Промах, мм</source>
        <translation>Miss, mm</translation>
    </message>
    <message>
        <source>Нет пути звука при расчётных скоростях</source>
        <translation>No sound path at the design speeds</translation>
    </message>
    <message>
        <source>Расчётные скорости: в трубе %1 м/с, в волноводе %2 м/с; I = %3°, волновод под углом W = %4° к нормали; луч %5 мм.</source>
        <translation>Design speeds: %1 m/s in the pipe, %2 m/s in the waveguide; I = %3°, the waveguide at W = %4° to the normal; ray %5 mm.</translation>
    </message>
    <message>
        <source>Нет пути звука при расчётных скоростях: волновод не рассчитан.</source>
        <translation>No sound path at the design speeds: the waveguide is not designed.</translation>
    </message>
    <message>
        <source>Промах не больше %1 мм: скорость в трубе %2, скорость в волноводе %3 (каждая при расчётной другой).</source>
        <translation>Miss at most %1 mm: speed in the pipe %2, speed in the waveguide %3 (each with the other at its design value).</translation>
    </message>
    <message>
        <source>
Преломлённой волны нет (за критическим углом) при скорости в трубе выше %1 % или в волноводе ниже %2 %.</source>
        <translation>
No refracted wave (beyond the critical angle) with the pipe speed above %1 % or the waveguide speed below %2 %.</translation>
    </message>
    <message>
        <source>Нет преломлённой волны</source>
        <translation>No refracted wave</translation>
    </message>
</context>
<context>
    <name>StartMessages</name>
    <message>
        <source>нет графического дисплея (переменная DISPLAY не задана)</source>
        <translation>no graphical display (the DISPLAY variable is not set)</translation>
    </message>
    <message>
        <source>нет связи с дисплеем «%1»</source>
        <translation>no connection to display “%1”</translation>
    </message>
    <message>
        <source>Не удалось запустить программу: %1</source>
        <translation>Could not start the program: %1</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Масштаб </source>
        <translation>Scale </translation>
    </message>
    <message>
        <source>000.000 мм</source>
        <translation>000.000 mm</translation>
    </message>
    <message>
        <source>#0.0 кадров/сек</source>
        <translation>#0.0 frames/s</translation>
    </message>
    <message>
        <source> гон</source>
        <translation> gon</translation>
    </message>
</context>
<context>
    <name>StepExport</name>
    <message>
        <source>Труба</source>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>Волновод 1</source>
        <translation>Waveguide 1</translation>
    </message>
    <message>
        <source>Основание волновода 1</source>
        <translation>Waveguide base 1</translation>
    </message>
    <message>
        <source>Пьезопластина 1</source>
        <translation>Piezo plate 1</translation>
    </message>
    <message>
        <source>Ушко скобы 1</source>
        <translation>Bracket lug 1</translation>
    </message>
    <message>
        <source>Волновод 2</source>
        <translation>Waveguide 2</translation>
    </message>
    <message>
        <source>Основание волновода 2</source>
        <translation>Waveguide base 2</translation>
    </message>
    <message>
        <source>Пьезопластина 2</source>
        <translation>Piezo plate 2</translation>
    </message>
    <message>
        <source>Ушко скобы 2</source>
        <translation>Bracket lug 2</translation>
    </message>
    <message>
        <source>Отражатель</source>
        <translation>Reflector</translation>
    </message>
    <message>
        <source>Корпус</source>
        <translation>Housing</translation>
    </message>
    <message>
        <source>Разъем LEMO 1</source>
        <translation>LEMO connector 1</translation>
    </message>
    <message>
        <source>Разъем LEMO 2</source>
        <translation>LEMO connector 2</translation>
    </message>
    <message>
        <source>Хорда</source>
        <translation>Chord</translation>
    </message>
    <message>
        <source>Лучи</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>Ось волновода 1</source>
        <translation>Waveguide axis 1</translation>
    </message>
    <message>
        <source>Ось волновода 2</source>
        <translation>Waveguide axis 2</translation>
    </message>
    <message>
        <source>Хордовый преобразователь</source>
        <translation>Chord transducer</translation>
    </message>
    <message>
        <source>Open CASCADE не смог перевести детали в STEP</source>
        <translation>Open CASCADE could not convert the parts to STEP</translation>
    </message>
    <message>
        <source>Open CASCADE не смог построить деталь «%1» (%2)</source>
        <translation>Open CASCADE could not build the part “%1” (%2)</translation>
    </message>
    <message>
        <source>Экспорт в STEP не выполнен, файл %1 не изменён: %2</source>
        <translation>STEP export failed, the file %1 is unchanged: %2</translation>
    </message>
    <message>
        <source>не хватило памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>нельзя создать временный файл STEP в памяти: %1</source>
        <translation>cannot create the temporary STEP file in memory: %1</translation>
    </message>
    <message>
        <source>Open CASCADE не смог записать файл STEP: %1</source>
        <translation>Open CASCADE could not write the STEP file: %1</translation>
    </message>
</context>
<context>
    <name>StepModule</name>
    <message>
        <source>Модуль STEP не загружается: %1</source>
        <translation>The STEP module does not load: %1</translation>
    </message>
    <message>
        <source>Модуль STEP %1 собран для другой версии программы</source>
        <translation>The STEP module %1 was built for another version of the program</translation>
    </message>
    <message>
        <source>Модуль STEP не найден: %1</source>
        <translation>The STEP module was not found: %1</translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>байты не в кодировке UTF-8</source>
        <translation>the bytes are not UTF-8</translation>
    </message>
    <message>
        <source>управляющий символ внутри строки (его надо записать как \n, \t, \u…)</source>
        <translation>a control character inside a string (write it as \n, \t, \u…)</translation>
    </message>
    <message>
        <source>недопустимая последовательность после «\» в строке</source>
        <translation>an invalid sequence after “\” in a string</translation>
    </message>
    <message>
        <source>строка не закрыта кавычкой</source>
        <translation>a string is not closed by a quote</translation>
    </message>
    <message>
        <source>текст обрывается</source>
        <translation>the text breaks off</translation>
    </message>
    <message>
        <source>недопустимое число: оно слишком велико</source>
        <translation>invalid number: it is too large</translation>
    </message>
    <message>
        <source>неверная запись числа</source>
        <translation>a number is written wrongly</translation>
    </message>
    <message>
        <source>пропущена запятая или объект не закрыт</source>
        <translation>a comma is missing or an object is not closed</translation>
    </message>
    <message>
        <source>пропущена запятая или массив не закрыт</source>
        <translation>a comma is missing or an array is not closed</translation>
    </message>
    <message>
        <source>нет двоеточия после имени</source>
        <translation>no colon after a name</translation>
    </message>
    <message>
        <source>после конца данных JSON ещё что-то есть</source>
        <translation>something follows the end of the JSON data</translation>
    </message>
    <message>
        <source>это не JSON</source>
        <translation>this is not JSON</translation>
    </message>
    <message>
        <source>файл в кодировке %1, а читается только UTF-8: сохраните его в UTF-8</source>
        <translation>the file is in %1, but only UTF-8 is read: save it in UTF-8</translation>
    </message>
    <message>
        <source>ошибка в строке %1: %2</source>
        <translation>error in line %1: %2</translation>
    </message>
    <message>
        <source> (у «%1»)</source>
        <translation> (at “%1”)</translation>
    </message>
    <message>
        <source>ключ «%1» встречается в одном объекте дважды</source>
        <translation>the key “%1” occurs twice in one object</translation>
    </message>
    <message>
        <source>ошибка JSON в строке %1: %2</source>
        <translation>JSON error in line %1: %2</translation>
    </message>
</context>
<context>
    <name>TextureImage</name>
    <message>
        <source>формат файла не распознан или файл повреждён</source>
        <translation>the file format is not recognised or the file is damaged</translation>
    </message>
    <message>
        <source>изображение %1 × %2 пикселей слишком велико: для чтения нужно %3 МБ памяти, допускается не больше %4 МБ</source>
        <translation>the picture of %1 × %2 pixels is too large: reading it needs %3 MB of memory, at most %4 MB is allowed</translation>
    </message>
    <message>
        <source>не удалось прочитать изображение (%1)</source>
        <translation>could not read the picture (%1)</translation>
    </message>
    <message>
        <source>файл повреждён или обрезан (%1): недостающая часть изображения заполнена декодером</source>
        <translation>the file is damaged or cut short (%1): the decoder filled in the missing part of the picture</translation>
    </message>
    <message>
        <source>рисунок SVG не берётся текстурой (он может ссылаться на другие файлы): нужен растровый рисунок, например PNG или JPEG</source>
        <translation>an SVG drawing is not taken as a texture (it may refer to other files): use a raster picture, such as PNG or JPEG</translation>
    </message>
</context>
<context>
    <name>ToleranceAnalysis</name>
    <message>
        <source>Скорость поперечной волны в трубе не зависит от температуры: коэффициент не задан</source>
        <translation>The pipe&apos;s shear speed is held fixed with temperature: no coefficient given</translation>
    </message>
    <message>
        <source>Скорость продольной волны в трубе не зависит от температуры: коэффициент не задан</source>
        <translation>The pipe&apos;s longitudinal speed is held fixed with temperature: no coefficient given</translation>
    </message>
    <message>
        <source>Скорость звука в волноводе не зависит от температуры: коэффициент не задан</source>
        <translation>The waveguide&apos;s speed is held fixed with temperature: no coefficient given</translation>
    </message>
</context>
<context>
    <name>ToleranceWindow</name>
    <message>
        <source>Допуски</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>Сколько случайных сборок в пределах допусков проверить</source>
        <translation>How many random builds within the tolerances to check</translation>
    </message>
    <message>
        <source>С одним зерном выход годных одинаков при каждом расчёте</source>
        <translation>With the same seed the yield is the same every time</translation>
    </message>
    <message>
        <source>Сборки: %p %</source>
        <translation>Builds: %p %</translation>
    </message>
    <message>
        <source>Сборок:</source>
        <translation>Builds:</translation>
    </message>
    <message>
        <source>Зерно:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Сохранить промах по температурам в файл CSV или весь расчёт в JSON</source>
        <translation>Save the miss against temperature to a CSV file or the whole analysis to JSON</translation>
    </message>
    <message>
        <source>Допуски.csv</source>
        <translation>Tolerances.csv</translation>
    </message>
    <message>
        <source>Допуски.png</source>
        <translation>Tolerances.png</translation>
    </message>
    <message>
        <source>Промах луча в рабочем диапазоне температур</source>
        <translation>Ray miss over the operating temperature range</translation>
    </message>
    <message>
        <source>Допустимый промах</source>
        <translation>Allowed miss</translation>
    </message>
    <message>
        <source>Без допусков</source>
        <translation>Without tolerances</translation>
    </message>
    <message>
        <source>Худшее сочетание допусков</source>
        <translation>Worst combination of tolerances</translation>
    </message>
    <message>
        <source>Граница работы без допусков</source>
        <translation>Working limit without tolerances</translation>
    </message>
    <message>
        <source>Температура, °C</source>
        <translation>Temperature, °C</translation>
    </message>
    <message>
        <source>Промах, мм</source>
        <translation>Miss, mm</translation>
    </message>
    <message>
        <source>Где работает без допусков (○ — расчётная температура)</source>
        <translation>Where it works without tolerances (○: design temperature)</translation>
    </message>
    <message>
        <source>Работает</source>
        <translation>Works</translation>
    </message>
    <message>
        <source>Температура</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Изменение скорости в трубе, %</source>
        <translation>Pipe speed change, %</translation>
    </message>
    <message>
        <source>Изменение скорости в волноводе, %</source>
        <translation>Waveguide speed change, %</translation>
    </message>
    <message>
        <source>Сборки</source>
        <translation>Builds</translation>
    </message>
    <message>
        <source>Без волны или вне стенки</source>
        <translation>No wave or outside the wall</translation>
    </message>
    <message>
        <source>Допустимый</source>
        <translation>Allowed</translation>
    </message>
    <message>
        <source>Промах в диапазоне температур, мм</source>
        <translation>Miss over the temperature range, mm</translation>
    </message>
    <message>
        <source>Сборок</source>
        <translation>Builds</translation>
    </message>
    <message>
        <source>Без допусков промах не больше %1 мм от %2 до %3</source>
        <translation>Without tolerances the miss is at most %1 mm from %2 to %3</translation>
    </message>
    <message>
        <source>Без допусков промах больше %1 мм при любой температуре</source>
        <translation>Without tolerances the miss exceeds %1 mm at every temperature</translation>
    </message>
    <message>
        <source>Худшее сочетание допусков: преломлённой волны нет при %1</source>
        <translation>Worst combination of tolerances: no refracted wave at %1</translation>
    </message>
    <message>
        <source>Худшее сочетание допусков: отверстие выходит из стенки</source>
        <translation>Worst combination of tolerances: the hole leaves the wall</translation>
    </message>
    <message>
        <source>Худшее сочетание допусков: промах %1 мм при %2</source>
        <translation>Worst combination of tolerances: miss %1 mm at %2</translation>
    </message>
    <message>
        <source>Выход годных: считается...</source>
        <translation>Yield: computing...</translation>
    </message>
    <message>
        <source>Выход годных не оценить без пути звука</source>
        <translation>No yield without a sound path</translation>
    </message>
    <message>
        <source>Выход годных %1 % (%2 из %3, зерно %4)</source>
        <translation>Yield %1 % (%2 of %3, seed %4)</translation>
    </message>
    <message>
        <source>Больше %1 мм</source>
        <translation>Over %1 mm</translation>
    </message>
</context>
<context>
    <name>ToleranceWriters</name>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>м/с/К</source>
        <translation>m/s/K</translation>
    </message>
    <message>
        <source>не задан</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>Расчётная температура</source>
        <translation>Design temperature</translation>
    </message>
    <message>
        <source>Рабочий диапазон</source>
        <translation>Operating range</translation>
    </message>
    <message>
        <source>Коэффициент скорости в трубе</source>
        <translation>Pipe speed coefficient</translation>
    </message>
    <message>
        <source>Коэффициент скорости в волноводе</source>
        <translation>Waveguide speed coefficient</translation>
    </message>
    <message>
        <source>Допуски</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>угол среза ±%1°, конец хорды ±%2 мм, M ±%3 мм, отверстие ±%4 мм, стенка ±%5 мм, скорости ±%6 %</source>
        <translation>cut angle ±%1°, chord end ±%2 mm, M ±%3 mm, hole ±%4 mm, wall ±%5 mm, speeds ±%6 %</translation>
    </message>
    <message>
        <source>Допустимый промах</source>
        <translation>Allowed miss</translation>
    </message>
    <message>
        <source> (половина диаметра отражателя)</source>
        <translation> (half the reflector diameter)</translation>
    </message>
    <message>
        <source>за пределами диапазона</source>
        <translation>beyond the range</translation>
    </message>
    <message>
        <source>Работает без допусков от</source>
        <translation>Works without tolerances from</translation>
    </message>
    <message>
        <source> до </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Работает без допусков</source>
        <translation>Works without tolerances</translation>
    </message>
    <message>
        <source>нигде</source>
        <translation>nowhere</translation>
    </message>
    <message>
        <source>Худший случай</source>
        <translation>Worst case</translation>
    </message>
    <message>
        <source>преломлённой волны нет</source>
        <translation>no refracted wave</translation>
    </message>
    <message>
        <source>отверстие вне стенки</source>
        <translation>hole outside the wall</translation>
    </message>
    <message>
        <source> при %1 °C</source>
        <translation> at %1 °C</translation>
    </message>
    <message>
        <source>Его сочетание</source>
        <translation>Its combination</translation>
    </message>
    <message>
        <source>угол %1°, конец хорды %2 мм, M %3 мм, отверстие (%4; %5) мм, стенка %6 мм, скорость в трубе %7 %, в волноводе %8 %</source>
        <translation>angle %1°, chord end %2 mm, M %3 mm, hole (%4; %5) mm, wall %6 mm, pipe speed %7 %, waveguide %8 %</translation>
    </message>
    <message>
        <source>Выход годных</source>
        <translation>Yield</translation>
    </message>
    <message>
        <source>%1 % (%2 из %3, зерно %4)</source>
        <translation>%1 % (%2 of %3, seed %4)</translation>
    </message>
    <message>
        <source>Температура, °C; скорость в трубе, м/с; в волноводе, м/с; I′, °; промах, мм</source>
        <translation>Temperature, °C; pipe speed, m/s; waveguide, m/s; I′, °; miss, mm</translation>
    </message>
    <message>
        <source>Допуски не оценить: у проекта нет пути звука при номинальных скоростях</source>
        <translation>Tolerances cannot be assessed: the project has no sound path at its nominal speeds</translation>
    </message>
    <message>
        <source>Работает от %1 до %2 °C при допусках: </source>
        <translation>Works from %1 to %2 °C with the tolerances: </translation>
    </message>
    <message>
        <source>да, запас %1 мм</source>
        <translation>yes, margin %1 mm</translation>
    </message>
    <message>
        <source>луч уходит с отражателя</source>
        <translation>the ray leaves the reflector</translation>
    </message>
    <message>
        <source>преломлённая волна пропадает</source>
        <translation>the refracted wave is lost</translation>
    </message>
    <message>
        <source>нет: при %1 °C %2</source>
        <translation>no: at %1 °C %2</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>нет: в худшем сочетании допусков при %1 °C преломлённая волна пропадает</source>
        <translation>no: in the worst combination of tolerances the refracted wave is lost at %1 °C</translation>
    </message>
    <message>
        <source>нет: в худшем сочетании допусков отверстие выходит из стенки</source>
        <translation>no: in the worst combination of tolerances the hole leaves the wall</translation>
    </message>
    <message>
        <source>нет: в худшем сочетании допусков при %1 °C промах %2 мм больше допустимого %3 мм</source>
        <translation>no: in the worst combination of tolerances the miss at %1 °C is %2 mm, more than the allowed %3 mm</translation>
    </message>
</context>
<context>
    <name>UserMessages</name>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Файл сохранён: %1</source>
        <translation>File saved: %1</translation>
    </message>
</context>
<context>
    <name>WindowModule</name>
    <message>
        <source>Модуль окна не найден: %1</source>
        <translation>The window module was not found: %1</translation>
    </message>
    <message>
        <source>Модуль окна не загружается: %1</source>
        <translation>The window module does not load: %1</translation>
    </message>
    <message>
        <source>Модуль окна %1 собран для другой версии программы</source>
        <translation>The window module %1 was built for another version of the program</translation>
    </message>
    <message>
        <source>неизвестная работа модуля окна: %1</source>
        <translation>unknown work for the window module: %1</translation>
    </message>
    <message>
        <source>модуль окна не видит хранилище параметров программы</source>
        <translation>the window module does not see the program&apos;s parameter store</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>%1 байт</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source> КБ</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> МБ</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>папка «%1» не существует</source>
        <translation>the folder “%1” does not exist</translation>
    </message>
    <message>
        <source>«%1» — не папка</source>
        <translation>“%1” is not a folder</translation>
    </message>
    <message>
        <source>под этим именем уже есть папка</source>
        <translation>there is a folder with this name</translation>
    </message>
    <message>
        <source>под этим именем не файл, не устройство и не канал</source>
        <translation>this name is neither a file, nor a device, nor a pipe</translation>
    </message>
    <message>
        <source>диск с папкой «%1» доступен только для чтения</source>
        <translation>the disk of the folder “%1” is read-only</translation>
    </message>
    <message>
        <source>файл «%1» защищён от записи</source>
        <translation>the file “%1” is write-protected</translation>
    </message>
    <message>
        <source>нет прав на запись в папку «%1»</source>
        <translation>no permission to write to the folder “%1”</translation>
    </message>
    <message>
        <source>нет места на диске: нужно %1, свободно %2</source>
        <translation>no space on the disk: %1 needed, %2 free</translation>
    </message>
    <message>
        <source>нет места на диске: нужно %1</source>
        <translation>no space on the disk: %1 needed</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>файл больше предела размера файлов, заданного программе (ulimit -f)</source>
        <translation>the file exceeds the file size limit set for the program (ulimit -f)</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода: устройство не приняло данные</source>
        <translation>input/output error: the device did not take the data</translation>
    </message>
    <message>
        <source>получатель закрыл канал, не дочитав</source>
        <translation>the receiver closed the pipe before reading everything</translation>
    </message>
    <message>
        <source>символьные ссылки по пути замкнуты в круг</source>
        <translation>the symbolic links on the path form a loop</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>устройство недоступно</source>
        <translation>the device is not available</translation>
    </message>
    <message>
        <source>ошибка записи (код системы %1)</source>
        <translation>write error (system code %1)</translation>
    </message>
</context>
</TS>
