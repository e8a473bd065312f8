-- The invoiced-documents list shows a company's invoices with its country and
-- to the users with an employee row; the demo user may change them.
-- Brazil is '55' where the list checks an order's value against its titles.
INSERT INTO korva_fis.pais (id_pais, codigo_pais, nome) VALUES (1, '55', 'Brasil');
UPDATE korva_fis.empresa SET id_pais = 1;
UPDATE korva_rh.funcionario SET alterar_nota_saida = 1, cancelar_pedido = 1 WHERE username = 'DEMO';

-- The invoice print reads each order's representative and the customer's
-- entity, document and district.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome)
SELECT 70000 + codigo_cliente, codigo_cliente, razao_social FROM korva_fin.cliente;
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (70100, 100, 'Carlos Mendes Representações');
INSERT INTO korva_fin.representante (codigo_representante, id_entidade, nome_fantasia) VALUES (10, 70100, 'Carlos');
UPDATE korva_fin.cliente SET id_entidade = 70000 + codigo_cliente, bairro = 'Centro', tipo_pessoa = 'J',
       cgc = korva.demo_cnpj('11222333' || lpad((1 + codigo_cliente)::text, 4, '0')),
       cep = CASE uf WHEN 'SP' THEN '01305-000' ELSE '79002-000' END;
UPDATE korva_ven.pedido SET codigo_representante = 10 WHERE codigo_representante IS NULL;
