<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_419">
<context>
    <name>ActionBar</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>AddNoteView</name>
    <message>
        <source>Add Note</source>
        <translation>Agregar nota</translation>
    </message>
    <message>
        <source>Write your note</source>
        <translation>Escriba su nota</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
</context>
<context>
    <name>AlertNotificationPM</name>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
</context>
<context>
    <name>AlertPopup</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AppTextField</name>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
</context>
<context>
    <name>ApprovalCheck</name>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Approve anyway</source>
        <translation>Aprobar de todos modos</translation>
    </message>
    <message>
        <source>Don&apos;t approve</source>
        <translation>No aprobar</translation>
    </message>
</context>
<context>
    <name>AttachmentListView</name>
    <message>
        <source>Are you sure you want to delete this attachment? Once deleted, the uploaded file will be removed from the system.</source>
        <translation>¿Está seguro de que desea eliminar este archivo adjunto? Una vez eliminado, el archivo cargado se quitará del sistema.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Add a Picture</source>
        <translation>Agregar una foto</translation>
    </message>
</context>
<context>
    <name>AttachmentPicture</name>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>No se pudo cargar la foto.</translation>
    </message>
</context>
<context>
    <name>AttachmentPictureView</name>
    <message>
        <source>Attachment picture</source>
        <translation>Foto del archivo adjunto</translation>
    </message>
</context>
<context>
    <name>AttachmentRow</name>
    <message>
        <source>Attachment %1, uploaded %2</source>
        <translation>Archivo adjunto %1, cargado el %2</translation>
    </message>
    <message>
        <source>Delete attachment %1</source>
        <translation>Eliminar el archivo adjunto %1</translation>
    </message>
</context>
<context>
    <name>BusyOverlay</name>
    <message>
        <source>Working</source>
        <translation>Procesando</translation>
    </message>
</context>
<context>
    <name>CalendarDateField</name>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The month calendar&apos;s title: month name, year.</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>CalendarDateFieldSkin</name>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
</context>
<context>
    <name>CalendarIList</name>
    <message>
        <source>Su</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Ju</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sá</translation>
    </message>
</context>
<context>
    <name>CameraCapture</name>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>The camera could not be used: %1</source>
        <translation>No se pudo usar la cámara: %1</translation>
    </message>
    <message>
        <source>The picture could not be taken: %1</source>
        <translation>No se pudo tomar la foto: %1</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Tomar foto</translation>
    </message>
    <message>
        <source>Take the picture</source>
        <translation>Tomar la foto</translation>
    </message>
</context>
<context>
    <name>CancelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ClockInChoice</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Set Project</source>
        <translation>Elegir proyecto</translation>
    </message>
    <message>
        <source>Set Project %1</source>
        <translation>Elegir proyecto %1</translation>
    </message>
</context>
<context>
    <name>DayBlockEditor</name>
    <message>
        <source>This day cannot be changed.</source>
        <translation>Este día no se puede modificar.</translation>
    </message>
    <message>
        <source>Time In</source>
        <translation>Hora de entrada</translation>
    </message>
    <message>
        <source>Time Out</source>
        <translation>Hora de salida</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation>Horas trabajadas</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Almuerzo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Hour Type</source>
        <translation>Tipo de hora</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normales</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Horas extra</translation>
    </message>
    <message>
        <source>Double Time</source>
        <translation>Horas dobles</translation>
    </message>
    <message>
        <source>Tap a field to change it</source>
        <translation>Toque un campo para modificarlo</translation>
    </message>
</context>
<context>
    <name>DayListRow</name>
    <message>
        <source>%1, %2 hours</source>
        <translation>%1, %2 horas</translation>
    </message>
</context>
<context>
    <name>EmployeeClockLine</name>
    <message>
        <source>On the clock for %1</source>
        <translation>Entrada marcada hace %1</translation>
    </message>
    <message>
        <source>Server time %1</source>
        <translation>Hora del servidor %1</translation>
    </message>
</context>
<context>
    <name>EmployeeExpensePM</name>
    <message>
        <source>The expense was saved.</source>
        <translation>El gasto se guardó.</translation>
    </message>
    <message>
        <source>Expense Attachment(s)</source>
        <translation>Archivos adjuntos del gasto</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment? Once deleted, the uploaded file will be removed from the system.</source>
        <translation>¿Está seguro de que desea eliminar este archivo adjunto? Una vez eliminado, el archivo cargado se quitará del sistema.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Archivo adjunto</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Millaje</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Expense saved</source>
        <translation>Gasto guardado</translation>
    </message>
    <message>
        <source>Expense deleted</source>
        <translation>Gasto eliminado</translation>
    </message>
    <message>
        <source>Receipt uploaded</source>
        <translation>Recibo cargado</translation>
    </message>
</context>
<context>
    <name>EmployeeExpenseView</name>
    <message>
        <source>Expense</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Delete attachment</source>
        <translation>Eliminar archivo adjunto</translation>
    </message>
</context>
<context>
    <name>EmployeeHomeTabs</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>EmployeePeriodBar</name>
    <message>
        <source>Previous period</source>
        <translation>Período anterior</translation>
    </message>
    <message>
        <source>Next period</source>
        <translation>Período siguiente</translation>
    </message>
    <message>
        <source>Pay period %1</source>
        <translation>Período de pago %1</translation>
    </message>
</context>
<context>
    <name>EmployeeStatusPanel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Create timesheet</source>
        <translation>Crear hoja de horas</translation>
    </message>
    <message>
        <source>Your timesheet could not be loaded.</source>
        <translation>No se pudo cargar su hoja de horas.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Unsubmit</source>
        <translation>Retirar envío</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Payable expenses</source>
        <translation>Gastos a pagar</translation>
    </message>
</context>
<context>
    <name>ExpenseDateWheel</name>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dic</translation>
    </message>
</context>
<context>
    <name>ExpenseDetailView</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Choose a date</source>
        <translation>Elija una fecha</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Choose a project</source>
        <translation>Elija un proyecto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation>Elija una categoría</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>¿Para qué fue?</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
    <message>
        <source>Miles, whole part</source>
        <translation>Millas, parte entera</translation>
    </message>
    <message>
        <source>Miles, fraction</source>
        <translation>Millas, fracción</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Monto</translation>
    </message>
    <message>
        <source>Amount, whole part</source>
        <translation>Monto, parte entera</translation>
    </message>
    <message>
        <source>Amount, cents</source>
        <translation>Monto, centavos</translation>
    </message>
    <message>
        <source>Billable</source>
        <translation>Facturable</translation>
    </message>
    <message>
        <source>Reimbursable</source>
        <translation>Reembolsable</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Archivos adjuntos</translation>
    </message>
    <message>
        <source>has attachments</source>
        <translation>tiene archivos adjuntos</translation>
    </message>
</context>
<context>
    <name>ExpenseForm</name>
    <message>
        <source>This expense must be saved before you can come back to add an attachment. Would you like to save and continue?</source>
        <translation>Debe guardar este gasto antes de poder volver para agregar un archivo adjunto. ¿Desea guardar y continuar?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>No categories for this assignment.</source>
        <translation>Esta asignación no tiene categorías.</translation>
    </message>
    <message>
        <source>No projects for this assignment.</source>
        <translation>Esta asignación no tiene proyectos.</translation>
    </message>
</context>
<context>
    <name>ExpenseFormat</name>
    <message>
        <source>There are no expenses on this timesheet.</source>
        <translation>Esta hoja de horas no tiene gastos.</translation>
    </message>
    <message>
        <source>Tap Add Expense or Add Mileage to record one.</source>
        <translation>Toque Agregar gasto o Agregar millaje para registrar uno.</translation>
    </message>
    <message>
        <source>Tap Add Expense to record one.</source>
        <translation>Toque Agregar gasto para registrar uno.</translation>
    </message>
    <message>
        <source>This expense has no attachments.</source>
        <translation>Este gasto no tiene archivos adjuntos.</translation>
    </message>
    <message>
        <source>Tap Add a Picture to attach a photo of the receipt.</source>
        <translation>Toque Agregar una foto para adjuntar una foto del recibo.</translation>
    </message>
</context>
<context>
    <name>ExpenseListView</name>
    <message>
        <source>Are you sure you wish to delete this expense?</source>
        <translation>¿Está seguro de que desea eliminar este gasto?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Agregar gasto</translation>
    </message>
    <message>
        <source>Add Mileage</source>
        <translation>Agregar millaje</translation>
    </message>
</context>
<context>
    <name>ExpenseRow</name>
    <message>
        <source>Mileage</source>
        <translation>Millaje</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>has attachments</source>
        <translation>tiene archivos adjuntos</translation>
    </message>
    <message>
        <source>Has attachments</source>
        <translation>Tiene archivos adjuntos</translation>
    </message>
    <message>
        <source>Delete expense %1</source>
        <translation>Eliminar el gasto %1</translation>
    </message>
</context>
<context>
    <name>ExpenseToggleRow</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>HoursPicker</name>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Please enter your Username.
</source>
        <translation>Ingrese su nombre de usuario.
</translation>
    </message>
    <message>
        <source>Please enter your Password.
</source>
        <translation>Ingrese su contraseña.
</translation>
    </message>
    <message>
        <source>Please enter your Company.</source>
        <translation>Ingrese su empresa.</translation>
    </message>
    <message>
        <source>Please enter a valid Company name (letters, digits and hyphens only).</source>
        <translation>Ingrese un nombre de empresa válido (solo letras, dígitos y guiones).</translation>
    </message>
</context>
<context>
    <name>LoginViewPM</name>
    <message>
        <source>There was an error getting the server path configuration. Please refresh the page to reload and contact technical support if the issue is not resolved.</source>
        <translation>Se produjo un error al obtener la configuración de la ruta del servidor. Actualice la página para volver a cargarla y comuníquese con el soporte técnico si el problema continúa.</translation>
    </message>
    <message>
        <source>Server Path Error</source>
        <translation>Error de ruta del servidor</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>MainEmployeeApplication</name>
    <message>
        <source>My Timesheet</source>
        <translation>Mi hoja de horas</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Agregar nota</translation>
    </message>
</context>
<context>
    <name>MainEmployeePM</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Do you want to unsubmit your timesheet? You will have to resubmit again for approval.</source>
        <translation>¿Desea retirar el envío de su hoja de horas? Tendrá que volver a enviarla para su aprobación.</translation>
    </message>
    <message>
        <source>Unsubmit Timesheet</source>
        <translation>Retirar envío de la hoja de horas</translation>
    </message>
    <message>
        <source>Do you want to delete your timesheet? You will not be able to undo this operation.</source>
        <translation>¿Desea eliminar su hoja de horas? No podrá deshacer esta operación.</translation>
    </message>
    <message>
        <source>Delete Timesheet</source>
        <translation>Eliminar hoja de horas</translation>
    </message>
    <message>
        <source>You are about to add a note to this timesheet. This action cannot be undone and the assigned manager will be able to read the note. Do you wish to continue?</source>
        <translation>Está a punto de agregar una nota a esta hoja de horas. Esta acción no se puede deshacer y el supervisor asignado podrá leer la nota. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Clocked in for %1 as of %2</source>
        <translation>Entrada marcada en %1 desde %2</translation>
    </message>
    <message>
        <source>Touch to Clock In</source>
        <translation>Toque para marcar entrada</translation>
    </message>
    <message>
        <source>Clock Out</source>
        <translation>Marcar salida</translation>
    </message>
    <message>
        <source>Clock In</source>
        <translation>Marcar entrada</translation>
    </message>
    <message>
        <source>You have successfully clocked in to assignment %1.</source>
        <translation>Marcó su entrada correctamente en la asignación %1.</translation>
    </message>
    <message>
        <source>Clock In Success</source>
        <translation>Entrada marcada</translation>
    </message>
    <message>
        <source>You have successfully clocked out from assignment %1.</source>
        <translation>Marcó su salida correctamente de la asignación %1.</translation>
    </message>
    <message>
        <source>Clock Out Success</source>
        <translation>Salida marcada</translation>
    </message>
    <message>
        <source>Timesheet submitted</source>
        <translation>Hoja de horas enviada</translation>
    </message>
    <message>
        <source>Timesheet unsubmitted</source>
        <translation>Envío de la hoja de horas retirado</translation>
    </message>
    <message>
        <source>Timesheet deleted</source>
        <translation>Hoja de horas eliminada</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Touch to Create a Timesheet</source>
        <translation>Toque para crear una hoja de horas</translation>
    </message>
    <message>
        <source>Submit anyway</source>
        <translation>Enviar de todos modos</translation>
    </message>
    <message>
        <source>Don&apos;t submit</source>
        <translation>No enviar</translation>
    </message>
    <message>
        <source>Unsubmit</source>
        <translation>Retirar envío</translation>
    </message>
    <message>
        <source>Keep submitted</source>
        <translation>Mantener enviada</translation>
    </message>
    <message>
        <source>Delete timesheet</source>
        <translation>Eliminar hoja de horas</translation>
    </message>
    <message>
        <source>Keep timesheet</source>
        <translation>Conservar hoja de horas</translation>
    </message>
    <message>
        <source>No pay period to show</source>
        <translation>No hay período de pago para mostrar</translation>
    </message>
    <message>
        <source>No timesheet for this period yet</source>
        <translation>Todavía no hay hoja de horas para este período</translation>
    </message>
    <message>
        <source>No days in this timesheet</source>
        <translation>Esta hoja de horas no tiene días</translation>
    </message>
    <message>
        <source>This assignment&apos;s pay schedule is not one the app knows. Ask your manager to check it.</source>
        <translation>La aplicación no conoce el calendario de pago de esta asignación. Pida a su gerente que lo revise.</translation>
    </message>
    <message>
        <source>Tap + to create it, then enter your time.</source>
        <translation>Toque + para crearla y luego ingrese su tiempo.</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Todavía no hay notas</translation>
    </message>
    <message>
        <source>Tap Add Note to write one.</source>
        <translation>Toque Agregar nota para escribir una.</translation>
    </message>
    <message>
        <source>Create the timesheet first; then you can add notes to it.</source>
        <translation>Primero cree la hoja de horas; luego podrá agregarle notas.</translation>
    </message>
</context>
<context>
    <name>MainManagerApplication</name>
    <message>
        <source>Timesheets</source>
        <translation>Hojas de horas</translation>
    </message>
    <message>
        <source>The timesheets could not be loaded.</source>
        <translation>No se pudieron cargar las hojas de horas.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>No timesheets under this status.</source>
        <translation>No hay hojas de horas con este estado.</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n timesheet(s) approved</source>
        <translation>
            <numerusform>%n hoja de horas aprobada</numerusform>
            <numerusform>%n hojas de horas aprobadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n timesheet(s) rejected</source>
        <translation>
            <numerusform>%n hoja de horas rechazada</numerusform>
            <numerusform>%n hojas de horas rechazadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Tap Status to see the timesheets of another status, or Refresh to look again.</source>
        <translation>Toque Estado para ver las hojas de horas de otro estado, o Actualizar para buscar de nuevo.</translation>
    </message>
</context>
<context>
    <name>ManagerStatusBar</name>
    <message>
        <source>Loading timesheets…</source>
        <translation>Cargando hojas de horas…</translation>
    </message>
    <message>
        <source>Status ▾</source>
        <translation>Estado ▾</translation>
    </message>
    <message>
        <source>Choose the status</source>
        <translation>Elegir el estado</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Select:</source>
        <translation>Elegir:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>No seleccionar ninguna</translation>
    </message>
</context>
<context>
    <name>ManagerTimesheetRow</name>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Last Clocked In at: %1</source>
        <translation>Última entrada: %1</translation>
    </message>
    <message>
        <source>Last Clocked Out at: %1</source>
        <translation>Última salida: %1</translation>
    </message>
</context>
<context>
    <name>ManagerTimesheetRowItem</name>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleccionar a %1</translation>
    </message>
    <message>
        <source>Regular %1</source>
        <translation>Normales %1</translation>
    </message>
    <message>
        <source>Overtime %1</source>
        <translation>Horas extra %1</translation>
    </message>
    <message>
        <source>Billable expenses %1</source>
        <translation>Gastos facturables %1</translation>
    </message>
</context>
<context>
    <name>Mobile_LoggingAlert</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Service is Currently Unavailable</source>
        <translation>El servicio no está disponible en este momento</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Mobile_LoginView</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logotipo de %1</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>¿Olvidó su contraseña?</translation>
    </message>
    <message>
        <source>Enter your company and username and we will send you instructions to reset your password.</source>
        <translation>Ingrese su empresa y su nombre de usuario, y le enviaremos instrucciones para restablecer su contraseña.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send password reset</source>
        <translation>Enviar restablecimiento de contraseña</translation>
    </message>
    <message>
        <source>Back to login</source>
        <translation>Volver al inicio de sesión</translation>
    </message>
</context>
<context>
    <name>PendingView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>PhotoChooser</name>
    <message>
        <source>Choose a Receipt Photo</source>
        <translation>Elegir una foto del recibo</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.heic *.heif *.JPG *.JPEG *.PNG *.HEIC)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.heic *.heif *.JPG *.JPEG *.PNG *.HEIC)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>PhotoDecoder</name>
    <message>
        <source>This file is not a picture that can be read. Please choose a JPEG or PNG photo.</source>
        <translation>Este archivo no es una imagen que se pueda leer. Elija una foto JPEG o PNG.</translation>
    </message>
    <message>
        <source>The picture is empty. Please choose another one.</source>
        <translation>La imagen está vacía. Elija otra.</translation>
    </message>
    <message>
        <source>The picture is too large (over 40 megapixels). Please choose a smaller one.</source>
        <translation>La imagen es demasiado grande (más de 40 megapíxeles). Elija una más pequeña.</translation>
    </message>
    <message>
        <source>The picture is too narrow to fit the screen. Please choose another one.</source>
        <translation>La imagen es demasiado angosta para ajustarse a la pantalla. Elija otra.</translation>
    </message>
</context>
<context>
    <name>PhotoPipeline</name>
    <message>
        <source>The picture could not be turned. Please try again.</source>
        <translation>No se pudo girar la imagen. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>PhotoPreview</name>
    <message>
        <source>Picture to upload</source>
        <translation>Imagen para cargar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Rotate the picture a quarter turn</source>
        <translation>Girar la imagen un cuarto de vuelta</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Upload this picture</source>
        <translation>Cargar esta imagen</translation>
    </message>
    <message>
        <source>Cancel: drop this picture</source>
        <translation>Cancelar: descartar esta foto</translation>
    </message>
</context>
<context>
    <name>PhotoRoad</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Pictures cannot be added on this device: it has no camera and no file chooser.</source>
        <translation>No se pueden agregar fotos en este dispositivo: no tiene cámara ni selector de archivos.</translation>
    </message>
</context>
<context>
    <name>PhotoUpload</name>
    <message>
        <source>Error occurred when trying to upload an attachment.</source>
        <translation>Se produjo un error al intentar cargar un archivo adjunto.</translation>
    </message>
    <message>
        <source>Unable to upload file.</source>
        <translation>No se pudo cargar el archivo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>PopupBeforeClockIn</name>
    <message>
        <source>Hour Type</source>
        <translation>Tipo de hora</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Hour type: %1</source>
        <translation>Tipo de hora: %1</translation>
    </message>
    <message>
        <source>This assignment has no projects to choose.</source>
        <translation>Esta asignación no tiene proyectos para elegir.</translation>
    </message>
    <message>
        <source>Tap a category to choose its project.</source>
        <translation>Toque una categoría para elegir su proyecto.</translation>
    </message>
    <message>
        <source>Back to hour types</source>
        <translation>Volver a los tipos de hora</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PopupForTimeBlockNote</name>
    <message>
        <source>Block Note</source>
        <translation>Nota del bloque</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Note for this block of time</source>
        <translation>Nota para este bloque de tiempo</translation>
    </message>
    <message>
        <source>Block note</source>
        <translation>Nota del bloque</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>RejectReasonView</name>
    <message>
        <source>Reject Timesheet</source>
        <translation>Rechazar hoja de horas</translation>
    </message>
    <message>
        <source>Tell the employee why. They will read this reason.</source>
        <translation>Indique el motivo al empleado. Lo leerá.</translation>
    </message>
    <message>
        <source>Reason for the rejection</source>
        <translation>Motivo del rechazo</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
</context>
<context>
    <name>ResponseEnvelope</name>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
</context>
<context>
    <name>RetryBar</name>
    <message>
        <source>The latest data could not be loaded.</source>
        <translation>No se pudieron cargar los datos más recientes.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>ReviewBlockRow</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source> with %1 lunch</source>
        <translation> con %1 de almuerzo</translation>
    </message>
    <message>
        <source>%1 Hours: %2 - %3</source>
        <translation>%1: %2 - %3</translation>
    </message>
    <message>
        <source>Service Type: %1</source>
        <translation>Tipo de servicio: %1</translation>
    </message>
    <message>
        <source>%1 Hours : %2</source>
        <translation>%1: %2 h</translation>
    </message>
</context>
<context>
    <name>ReviewBlockRowItem</name>
    <message>
        <source>No time entered</source>
        <translation>No se ingresó tiempo</translation>
    </message>
    <message>
        <source>Show the block&apos;s note</source>
        <translation>Mostrar la nota del bloque</translation>
    </message>
</context>
<context>
    <name>ReviewDayPanel</name>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
</context>
<context>
    <name>ReviewDayRowItem</name>
    <message>
        <source>%1, %2 hours</source>
        <translation>%1, %2 horas</translation>
    </message>
</context>
<context>
    <name>ReviewOverviewPanel</name>
    <message>
        <source>Regular</source>
        <translation>Normales</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Horas extra</translation>
    </message>
    <message>
        <source>Expenses (%1)</source>
        <translation>Gastos (%1)</translation>
    </message>
    <message>
        <source>Notes (%1)</source>
        <translation>Notas (%1)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>All expenses</source>
        <translation>Todos los gastos</translation>
    </message>
</context>
<context>
    <name>SelectAssignmentPM</name>
    <message>
        <source>No assignments</source>
        <translation>No hay asignaciones</translation>
    </message>
    <message>
        <source>Ask your manager to add you to one, then sign in again.</source>
        <translation>Pida a su gerente que lo agregue a una y luego vuelva a iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>SelectAssignmentView</name>
    <message>
        <source>My Assignments</source>
        <translation>Mis asignaciones</translation>
    </message>
</context>
<context>
    <name>SelectHowToGetImage</name>
    <message>
        <source>Add a Receipt Photo</source>
        <translation>Agregar una foto del recibo</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>Tomar una foto</translation>
    </message>
    <message>
        <source>Use the camera</source>
        <translation>Usar la cámara</translation>
    </message>
    <message>
        <source>No camera found on this device</source>
        <translation>No se encontró una cámara en este dispositivo</translation>
    </message>
    <message>
        <source>Choose from the gallery</source>
        <translation>Elegir de la galería</translation>
    </message>
    <message>
        <source>A photo already on this device</source>
        <translation>Una foto que ya está en este dispositivo</translation>
    </message>
</context>
<context>
    <name>SelectTypeOfTimesheet</name>
    <message>
        <source>New Timesheet</source>
        <translation>Nueva hoja de horas</translation>
    </message>
    <message>
        <source>How should the timesheet be created?</source>
        <translation>¿Cómo desea crear la hoja de horas?</translation>
    </message>
    <message>
        <source>Blank timesheet</source>
        <translation>Hoja de horas en blanco</translation>
    </message>
    <message>
        <source>Copy the previous period&apos;s hours</source>
        <translation>Copiar horas del período anterior</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SetTimesheetStatusView</name>
    <message>
        <source>Select a Status</source>
        <translation>Seleccione un estado</translation>
    </message>
    <message>
        <source>Refresh the statuses</source>
        <translation>Actualizar los estados</translation>
    </message>
    <message>
        <source>No statuses to choose from</source>
        <translation>No hay estados para elegir</translation>
    </message>
    <message>
        <source>Tap the refresh button to load them again.</source>
        <translation>Toque el botón de actualizar para cargarlos de nuevo.</translation>
    </message>
</context>
<context>
    <name>SideBySide</name>
    <message>
        <source>Leave the block you are editing? Your changes to it are not saved.</source>
        <translation>¿Dejar el bloque que está editando? Sus cambios no se guardan.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
</context>
<context>
    <name>StatusStyle</name>
    <message>
        <source>In Progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Aprobada</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rechazada</translation>
    </message>
</context>
<context>
    <name>TimeBlockListModel</name>
    <message>
        <source> with %1 lunch</source>
        <translation> con %1 de almuerzo</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source> hour(s)</source>
        <translation> hora(s)</translation>
    </message>
    <message>
        <source>%1 Hours: %2</source>
        <translation>%1: %2 h</translation>
    </message>
    <message>
        <source>%1 Hours: 
%2 - %3</source>
        <translation>%1: 
%2 - %3</translation>
    </message>
</context>
<context>
    <name>TimeBlockRow</name>
    <message>
        <source>Time block</source>
        <translation>Bloque de tiempo</translation>
    </message>
    <message>
        <source>, has a note</source>
        <translation>, tiene una nota</translation>
    </message>
    <message>
        <source>Block note</source>
        <translation>Nota del bloque</translation>
    </message>
    <message>
        <source>Delete time block</source>
        <translation>Eliminar bloque de tiempo</translation>
    </message>
</context>
<context>
    <name>TimePicker</name>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation>AM o PM</translation>
    </message>
    <message>
        <source>Type the time, now %1</source>
        <translation>Escriba la hora, ahora %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Type a time like 9:30 am, 5 pm or 17:45</source>
        <translation>Escriba una hora como 9:30 am, 5 pm o 17:45</translation>
    </message>
</context>
<context>
    <name>TimeSheetDetailView</name>
    <message>
        <source>Timesheet Details</source>
        <translation>Detalles de la hoja de horas</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Agregar nota</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Note Detail</source>
        <translation>Detalle de la nota</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>You are about to add a note to this timesheet. This action cannot be undone and the employee will be able to read the note. Do you wish to continue?</source>
        <translation>Está a punto de agregar una nota a esta hoja de horas. Esta acción no se puede deshacer y el empleado podrá leer la nota. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>%1 Timesheet Details</source>
        <translation>Hoja de horas de %1</translation>
    </message>
    <message>
        <source>No days in this timesheet</source>
        <translation>Esta hoja de horas no tiene días</translation>
    </message>
    <message>
        <source>No time entered on this day</source>
        <translation>No se ingresó tiempo en este día</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Todavía no hay notas</translation>
    </message>
    <message>
        <source>Tap Add Note to write one.</source>
        <translation>Toque Agregar nota para escribir una.</translation>
    </message>
</context>
<context>
    <name>TimesheetDayDetail</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Agregar tiempo</translation>
    </message>
</context>
<context>
    <name>TimesheetDayDetailPM</name>
    <message>
        <source>The time block was saved.</source>
        <translation>El bloque de tiempo se guardó.</translation>
    </message>
    <message>
        <source>Set Time In</source>
        <translation>Fijar hora de entrada</translation>
    </message>
    <message>
        <source>Set Time Out</source>
        <translation>Fijar hora de salida</translation>
    </message>
    <message>
        <source>Set Working Hour</source>
        <translation>Fijar horas trabajadas</translation>
    </message>
    <message>
        <source>Set Lunch Time</source>
        <translation>Fijar tiempo de almuerzo</translation>
    </message>
    <message>
        <source>Set Basic Regular Hour</source>
        <translation>Fijar horas normales</translation>
    </message>
    <message>
        <source>Set Basic Overtime Hour</source>
        <translation>Fijar horas extra</translation>
    </message>
    <message>
        <source>Set Basic Doubletime Hour</source>
        <translation>Fijar horas dobles</translation>
    </message>
    <message>
        <source>Set Hour Type</source>
        <translation>Fijar tipo de hora</translation>
    </message>
    <message>
        <source>Set Project</source>
        <translation>Elegir proyecto</translation>
    </message>
    <message>
        <source>Set Project %1</source>
        <translation>Elegir proyecto %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this block of time?</source>
        <translation>¿Está seguro de que desea eliminar este bloque de tiempo?</translation>
    </message>
    <message>
        <source>Delete Time Block</source>
        <translation>Eliminar bloque de tiempo</translation>
    </message>
    <message>
        <source>There is not enough data to save.</source>
        <translation>No hay datos suficientes para guardar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Block Note for 
%1</source>
        <translation>Nota del bloque del 
%1</translation>
    </message>
    <message>
        <source>Day saved</source>
        <translation>Día guardado</translation>
    </message>
    <message>
        <source>No time entered for this day</source>
        <translation>No se ingresó tiempo para este día</translation>
    </message>
    <message>
        <source>Tap Add Time to enter your hours.</source>
        <translation>Toque Agregar tiempo para ingresar sus horas.</translation>
    </message>
    <message>
        <source>Clock in and out on the home screen; your time shows here.</source>
        <translation>Marque entrada y salida en la pantalla principal; su tiempo aparece aquí.</translation>
    </message>
</context>
<context>
    <name>TimesheetNoteRow</name>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TourSteps</name>
    <message>
        <source>This is how the app shows a message.</source>
        <translation>Así muestra la aplicación un mensaje.</translation>
    </message>
</context>
<context>
    <name>UploadProgressPopup</name>
    <message>
        <source>Uploading the picture</source>
        <translation>Subiendo la foto</translation>
    </message>
    <message>
        <source>Uploading the picture…</source>
        <translation>Cargando la imagen…</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Progreso de la carga</translation>
    </message>
    <message>
        <source>Sent, waiting for the server…</source>
        <translation>Enviada, esperando al servidor…</translation>
    </message>
    <message>
        <source>%1 % sent</source>
        <translation>%1 % enviado</translation>
    </message>
    <message>
        <source>Cancel the upload</source>
        <translation>Cancelar la carga</translation>
    </message>
</context>
<context>
    <name>VornixMobileApp</name>
    <message>
        <source>Do you want to log out?</source>
        <translation>¿Desea cerrar sesión?</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
</TS>
