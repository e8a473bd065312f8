-- The CT-e numbers its series in three digits; 4009 came from a supplier's
-- XML, so only its IPI is typed while it is open.
UPDATE korva_fis.modelo_documento_efd SET formato_serie = '000' WHERE codigo_modelo_documento = 57;
UPDATE korva_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 9309;
