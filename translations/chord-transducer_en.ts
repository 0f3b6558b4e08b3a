<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DisplayLoss</name>
    <message>
        <source>связь с дисплеем «%1» потеряна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа завершена: связь с дисплеем «%1» потеряна</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawPanel</name>
    <message>
        <source>&amp;Сохранить в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Исходный вид</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Цвет (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Яркость (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить текстуру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Применить</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GltfExport</name>
    <message>
        <source>Сцена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tinygltf не смог составить файл</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputHistory</name>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputWidgets</name>
    <message>
        <source>да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Как в системе</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialChoice</name>
    <message>
        <source>Свой материал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Материалы...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить, изменить или удалить свои материалы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Материал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 м/с</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialLibrary</name>
    <message>
        <source>%1 скорость %2 м/с вне пределов %3–%4 м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 скорость %2 м/с должна быть целым числом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>запись не является объектом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>поле «%1» должно быть %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>числом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>списком из &quot;pipe&quot; и &quot;waveguide&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестное назначение в поле «use»; допустимы &quot;pipe&quot; и &quot;waveguide&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не задано название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продольная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поперечная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>поперечная скорость должна быть меньше продольной</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не указано, для чего материал: для трубы или для волновода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Материал №%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Материал «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: название уже занято</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка JSON в строке %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не файл материалов (нет &quot;format&quot;: &quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не указана версия формата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл записан более новой версией программы (версия формата %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет списка &quot;materials&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Материал №%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Библиотека материалов %1 не прочитана: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл материалов пользователя %1 не прочитан: %2. Используется только встроенная библиотека; файл оставлен без изменений, исправьте его.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл материалов пользователя %1 не прочитан (%2); исправьте его или уберите, чтобы не потерять свои записи.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать файл материалов %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нельзя создать папку</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialsDialog</name>
    <message>
        <source>труба</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>волновод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>встроенный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изменён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>свой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Материалы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продольная, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поперечная, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Откуда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Источник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для волновода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость продольных волн</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость поперечных волн</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назначение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Источник данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свои материалы хранятся в файле %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>материал «%1» уже есть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выберите материал в списке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>встроенный материал нельзя переименовать; чтобы завести новый, нажмите «Добавить»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>встроенный материал удалить нельзя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Материал не сохранён: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelExport</name>
    <message>
        <source>Без имени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создан/обновлен файл </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт в STEP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт сцены в glTF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Не удалось записать в стандартный вывод: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PathReport</name>
    <message>
        <source>Диаметр трубы равен нулю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорда длиннее наружного диаметра трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фокус лежит вне стенки трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Луч из фокуса подходит к поверхности трубы снаружи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Луч от фокуса до конца хорды выходит из стенки во внутреннюю полость трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет преломленной волны: угол падения больше критического</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отверстие отражателя не помещается в стенке трубы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PathStateNote</name>
    <message>
        <source>Нет пути звука</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>не удалось закодировать изображение (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось закодировать изображение TGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестный формат изображения %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет изображения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить картинку в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создан/обновлен файл </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» уже существует. Заменить его?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFilter</name>
    <message>
        <source>Все изображения (%1);;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureSizeBox</name>
    <message>
        <source>Сохранять пропорции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер картинки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пикс.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlainFileRead</name>
    <message>
        <source>файла STEP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав на чтение файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>символьные ссылки по пути замкнуты в круг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>путь к файлу проходит через то, что не папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка ввода-вывода при чтении</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не открывается для чтения (код системы %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это канал (FIFO), а не обычный файл: читаются только обычные файлы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это устройство, а не обычный файл: читаются только обычные файлы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не обычный файл: читаются только обычные файлы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл занимает %1, а больше %2 не бывает ни у одного настоящего %3; файл не читается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл длиннее %1, а больше не бывает ни у одного настоящего %2; файл не читается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>проекта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>списка материалов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изображения</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetViews</name>
    <message>
        <source>Сверху</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снизу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слева</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спереди</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сзади</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Триметрия</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramCaption</name>
    <message>
        <source>Расчет хордового преобразователя (DirectX 9)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectControls</name>
    <message>
        <source>текстура %1: не удалось загрузить «%2», взята текстура по умолчанию</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>пропущена запятая или объект не закрыт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет двоеточия после имени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>массив не закрыт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет запятой между значениями</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>недопустимое значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл обрывается на числе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>недопустимое число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>недопустимая escape-последовательность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка не закрыта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидался объект</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слишком глубокая вложенность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>документ слишком велик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лишний текст после конца документа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка синтаксиса JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» в разделе «%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>раздел «%1» должен быть объектом { ... }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 должно быть именем файла в кавычках или null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 должно быть числом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не проект программы: нет строки &quot;format&quot;: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверный номер версии формата: ожидалась строка вида &quot;%1.%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>проект записан более новой версией программы (формат %1, эта версия читает %2.x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проекты (*%1);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось загрузить проект «%1»:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка в строке %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в файле нет объекта { ... } проекта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось сохранить проект «%1»:
%2
Прежний файл, если он был, не изменён.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectLoad</name>
    <message>
        <source>true или false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>числом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>названием в кавычках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>целым числом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»: %2 вне пределов от %3 до %4, взято %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»: %2 округлено до %3 (знаков после запятой: %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»: материала «%2» нет в библиотеке, скорости взяты из проекта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»: у материала «%2» в библиотеке другие скорости, скорости взяты из проекта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» в разделе «%2» должно быть %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»: %2 больше диаметра трубы, взято %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectSession</name>
    <message>
        <source>Без имени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить проект</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить проект как</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проект «%1» изменён. Сохранить изменения?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл не найден и убран из списка: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(список пуст)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проект «%1» загружен. Изменено при загрузке:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не найден; он убран из списка последних проектов</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectTextures</name>
    <message>
        <source>текстура %1: не удалось загрузить «%2», взята текстура по умолчанию</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Хордовый преобразователь: путь звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид сцены</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPdfExport</name>
    <message>
        <source>Отчёт в PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт.pdf</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportTable</name>
    <message>
        <source>мм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мкс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>свой (скорости заданы)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Волны в трубе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>поперечные (случай T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>продольные (случай L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь существует</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Причина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Преломление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Угол падения I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Угол преломления W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость в трубе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость в волноводе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Критический угол падения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запас до критического угла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точки (преобразователь у +X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фокус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец хорды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец волновода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец основания волновода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наружная грань ПЭП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец уха скобы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Направления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Луч из фокуса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нормаль к поверхности трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ось волновода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Производные величины</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Угол оси волновода к оси трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Угол оси волновода к нормали трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина луча от фокуса до конца хорды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние между ПЭП и его зеркальной копией</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота центра ПЭП над поверхностью трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стенка трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внутренний радиус трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наружный радиус трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота хорды (расстояние от оси трубы)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота хорды в долях радиуса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние фокуса от оси трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименьшее расстояние луча от оси трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Глубина выхода луча за внутреннюю поверхность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от фокуса до самой глубокой точки луча</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Толщина стенки у конца хорды вдоль луча</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина луча в стенке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ближайшая к оси точка отверстия отражателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Самая далёкая от оси точка отверстия отражателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время распространения звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В стенке трубы по лучу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В стержне волновода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В основании волновода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>От ПЭП через отражатель до парного ПЭП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекомендованные значения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекомендованная длина хорды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина хорды минус рекомендованная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекомендованное смещение фокуса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Смещение фокуса минус рекомендованное</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наружный диаметр трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Толщина стенки трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость продольных волн в трубе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость поперечных волн в трубе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Материал трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость продольных волн в волноводе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Материал волновода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина хорды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние M между отражателем и хордой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Смещение фокуса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина волновода по оси</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Толщина основания волновода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Толщина пьезопластины</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл проекта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не сохранён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunProgram</name>
    <message>
        <source>нет OpenGL, а платформа «%1» не показывает окон</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScenePicture</name>
    <message>
        <source>нет устройства OpenGL 3.3 (нужен дисплей X, например xvfb-run -a)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>размер %1 x %2 вне пределов 1..%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>картинку не удалось построить</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneSteps</name>
    <message>
        <source>Сетки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оси координат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорда и лучи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отражатель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вспомогательные линии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Труба</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пьезопластины</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Волноводы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скобы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разъемы LEMO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корпус</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneTexture</name>
    <message>
        <source>Текстура трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстура волновода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстура покрытия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстура отражателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстура скобы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстура корпуса</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartMessages</name>
    <message>
        <source>нет графического дисплея (переменная DISPLAY не задана)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет связи с дисплеем «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось запустить программу: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Масштаб </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>000.000 мм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#0.0 кадров/сек</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepExport</name>
    <message>
        <source>Труба</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Волновод 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Основание волновода 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пьезопластина 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ушко скобы 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Волновод 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Основание волновода 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пьезопластина 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ушко скобы 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отражатель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корпус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разъем LEMO 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разъем LEMO 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лучи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ось волновода 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ось волновода 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хордовый преобразователь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open CASCADE не смог перевести детали в STEP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нельзя создать временный файл в папке «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open CASCADE не смог записать временный файл STEP в папке «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open CASCADE не смог построить деталь «%1» (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт в STEP не выполнен, файл %1 не изменён: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>байты не в кодировке UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>управляющий символ внутри строки (его надо записать как \n, \t, \u…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>недопустимая последовательность после «\» в строке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка не закрыта кавычкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>текст обрывается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>недопустимое число: оно слишком велико</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверная запись числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пропущена запятая или объект не закрыт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пропущена запятая или массив не закрыт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет двоеточия после имени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после конца данных JSON ещё что-то есть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл в кодировке %1, а читается только UTF-8: сохраните его в UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка в строке %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (у «%1»)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDetailsForm</name>
    <message>
        <source>скорость звука в трубе не задана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>скорость звука в трубе (%1 м/с) не меньше скорости в волноводе (%2 м/с): преломлённая волна есть при любом угле падения, критического угла нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для этой геометрии величины нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV для электронных таблиц (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Детали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скопировать все значения в буфер обмена (столбцы через табуляцию)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить все значения в файл CSV или JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить детали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Детали.csv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Сцена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система координат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проект</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Труба</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Детали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Углы, точки и направления пути звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чувствительность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Промах луча при других скоростях звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб картинки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдвиг Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тяни картинку мышкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поворот X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новый проект</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить проект...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить проект</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить проект как...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последние проекты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт в STEP...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт сцены в glTF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт в PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб 1.000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoX=200 RotY=200 RotZ=200 (град)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPipeForm</name>
    <message>
        <source>мм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>м/c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прозрачность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> мм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Редактирование проекта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Труба</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ПЭП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отражатель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Основные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Волновод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скоба</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корпус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Материал трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Материал волновода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать трубу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость продольных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>волн</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость поперечных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Типоразмер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диаметр трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Толщина стенки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изображение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сектор трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отступ сверху</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отступ снизу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет и яркость материала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстура трубы (использовать)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать переднюю кромку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наружняя поверхность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внутренняя поверхность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние  M между</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отражателем и хордой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина хорды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекомендованное значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XXXXX мм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Смещение фокуса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вверх-вниз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>от нуля координат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать хорду</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать линии прозвучивания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет и яркость линий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>волн в волноводе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант прозвучивания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T- Поперечные волны в трубе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L- Продольные волны в трубе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина волновода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по оси</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диаметр волновода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диаметр основания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Толщина основания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина нормали к трубе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать нормаль к трубе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать касательную к трубе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать ось волновода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать волновод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет и яркость материала волновода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстура волновода (использовать)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диаметор пъзоэлемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Толщина пъзопластины</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать пъезоэлемент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстура покрытия (использовать)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант скобы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сзади (Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сверху (Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина ушка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина ушка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать оси скобы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать СКОБУ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет и яркость материала скобы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстура скобы (использовать)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант корпуса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полукруглый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пока нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Толщина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдвиг по оси Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать контур корпуса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать КОРПУС</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет и яркость материала корпуса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстура корпуса (использовать)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать разъемы LEMO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение от наружней</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>стенки трубы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние между</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>разъемами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант отражателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НЕТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Плоскодонное отверстие горизонтально</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Плоскодонное отверстие по лучу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цилиндр вертикально</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диаметр отражателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина отражателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет и яркость материала отражателя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстура отражателя (использовать)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>— мм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось загрузить текстуру из файла «%1»%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстура из файла «%1» загружена, но %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSceneForm</name>
    <message>
        <source>мм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние сцены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система координат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сетки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Виды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать систему координат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>длина +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>длина -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОСЬ X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОСЬ Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОСЬ Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет осей координат и яркость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать стрелки на осях координат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диаметр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет фона и яркость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить текстуру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размеры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг сетки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина по X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота по Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дальность по Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать сетку в плоскости X,Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать сетку в плоскости X,Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать сетку в плоскости Y,Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет линий сетки и яркость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перерисовывать непрерывно</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSensitivityForm</name>
    <message>
        <source>от %1 до %2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>до %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>от %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>при любом изменении</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чувствительность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> мм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Промах, который ещё принимает отражатель; сначала половина его диаметра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость в трубе:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>от</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>до</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость в волноводе:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Допуск:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменение скорости в трубе, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменение скорости в волноводе, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить таблицу...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить точки графиков в файл CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить график...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить графики в файл PNG или SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чувствительность.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чувствительность.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Промах, мм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет пути звука при расчётных скоростях</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчётные скорости: в трубе %1 м/с, в волноводе %2 м/с; I = %3°, волновод под углом W = %4° к нормали; луч %5 мм.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет пути звука при расчётных скоростях: волновод не рассчитан.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Промах не больше %1 мм: скорость в трубе %2, скорость в волноводе %3 (каждая при расчётной другой).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Преломлённой волны нет (за критическим углом) при скорости в трубе выше %1 % или в волноводе ниже %2 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось нарисовать график</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextureImage</name>
    <message>
        <source>формат файла не распознан или файл повреждён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изображение %1 × %2 пикселей слишком велико: для чтения нужно %3 МБ памяти, допускается не больше %4 МБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось прочитать изображение (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл повреждён или обрезан (%1): недостающая часть изображения заполнена декодером</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>%1 байт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> КБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> МБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>папка «%1» не существует</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» — не папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>под этим именем уже есть папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>под этим именем не файл, не устройство и не канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>диск с папкой «%1» доступен только для чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл «%1» защищён от записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав на запись в папку «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет места на диске: нужно %1, свободно %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет места на диске: нужно %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл больше предела размера файлов, заданного программе (ulimit -f)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка ввода-вывода: устройство не приняло данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>получатель закрыл канал, не дочитав</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>символьные ссылки по пути замкнуты в круг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>устройство недоступно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка записи (код системы %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
