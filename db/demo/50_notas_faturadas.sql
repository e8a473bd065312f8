-- The invoiced-documents list shows a company's invoices with its country and
-- to the users with an employee row; the demo user may change them.
INSERT INTO korva_fis.pais (id_pais, codigo_pais, nome) VALUES (1, '1058', 'Brasil');
UPDATE korva_fis.empresa SET id_pais = 1;
UPDATE korva_rh.funcionario SET alterar_nota_saida = 1, cancelar_pedido = 1 WHERE username = 'DEMO';
