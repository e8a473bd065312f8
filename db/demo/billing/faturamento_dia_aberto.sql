-- ---- The invoicing day open for every demo company ----
-- The invoicing screen reads the day of the company picked in its box: each
-- company made by the demo gets the day company 1 has open.
INSERT INTO korva_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, data_faturamento,
                                                 usuario_abertura, data_abertura, situacao)
SELECT nextval('korva_fis.sq_controle_data_faturamento'), e.codigo_empresa, d.data_faturamento, d.usuario_abertura,
       d.data_abertura, 'A'
  FROM korva_fis.empresa e
 CROSS JOIN (SELECT data_faturamento, usuario_abertura, data_abertura FROM korva_fis.controle_data_faturamento
              WHERE codigo_empresa = 1 AND situacao = 'A' ORDER BY data_faturamento DESC LIMIT 1) d
 WHERE NOT EXISTS (SELECT 1 FROM korva_fis.controle_data_faturamento c
                    WHERE c.codigo_empresa = e.codigo_empresa AND c.data_faturamento = d.data_faturamento)
 ORDER BY e.codigo_empresa;
