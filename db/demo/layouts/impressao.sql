-- The demo's invoices print whole: the meat cuts the orders of 1005, 1020
-- and 1050 ship, priced by the kilogram and invoiced by weight, with their
-- boxes as lots; the ICMS rule of the sales category that gives the items
-- their tax status, rate and operation nature; the customers' and carriers'
-- documents and phones. The plants' tax numbers of the slaughter statement
-- are installation settings, written by --demo.
INSERT INTO korva_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms) VALUES (1, 'CARNES');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento,
                               codigo_unidade_medida, sequencial_grupo_icms)
VALUES (1, '101', 'Traseiro bovino', 'TRASEIRO BOVINO RESFRIADO', 'KG', 1),
       (2, '205', 'Dianteiro bovino', 'DIANTEIRO BOVINO RESFRIADO COM OSSO', 'KG', 1),
       (3, '310', 'Costela bovina', 'COSTELA BOVINA RESFRIADA', 'KG', 1);
UPDATE korva_mat.estado SET codigo_regiao_uf = CASE uf WHEN 'SP' THEN 'SE' WHEN 'PR' THEN 'S' ELSE 'CO' END;
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao)
VALUES (5101, 'S', 'VENDA DE PRODUCAO DO ESTABELECIMENTO'), (6101, 'S', 'VENDA DE PRODUCAO DO ESTAB. FORA DO ESTADO');
INSERT INTO korva_ven.item_grupo_icms (id_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido, destino,
                                       codigo_situacao_tributaria, aliquota_icms, codigo_natureza_operacao)
VALUES (1, 1, 1, 'CO', '000', 17, 5101), (2, 1, 1, 'SE', '000', 12, 6101), (3, 1, 1, 'S', '000', 12, 6101);

-- Each order of the three load lists ships one cut in boxes, invoiced by its weight.
UPDATE korva_ven.item_pedido i
   SET sequencial_produto = 1 + i.sequencial_item_pedido % 3,
       quantidade_peso = coalesce(i.quantidade_peso, i.quantidade * 24),
       quantidade_faturar = coalesce(i.quantidade_peso, i.quantidade * 24),
       quantidade_peso_bruto = coalesce(i.quantidade_peso, i.quantidade * 24) + i.quantidade * 1.5,
       valor_unitario = 18.5, tipo_unidade_medida = NULL
  FROM korva_ven.pedido p
 WHERE p.sequencial_pedido = i.sequencial_pedido AND p.sequencial_romaneio IN (1005, 1020, 1050);
UPDATE korva_ven.pedido p
   SET valor_total = (SELECT sum(i.quantidade_faturar * i.valor_unitario) FROM korva_ven.item_pedido i
                       WHERE i.sequencial_pedido = p.sequencial_pedido)
 WHERE p.sequencial_romaneio IN (1005, 1020, 1050);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_lote,
                                        quantidade, peso)
SELECT i.sequencial_item_pedido, i.sequencial_item_pedido, i.sequencial_produto,
       'L' || to_char(korva.sysdate(), 'YYMMDD') || '-' || i.sequencial_item_pedido, i.quantidade, i.quantidade_peso
  FROM korva_ven.item_pedido i
  JOIN korva_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
 WHERE p.sequencial_romaneio IN (1005, 1020, 1050);

UPDATE korva_fin.cliente
   SET inscricao_estadual = lpad((283000000 + codigo_cliente * 7)::text, 9, '0'),
       fone = CASE uf WHEN 'SP' THEN '(11) 3251-' ELSE '(67) 3321-' END || lpad((1000 + codigo_cliente * 111)::text, 4, '0');
UPDATE korva_ven.transportadora
   SET cgc = cnpj, endereco = CASE sequencial_transportadora WHEN 1 THEN 'Rod. BR-163, km 12' ELSE 'Av. Duque de Caxias' END,
       numero = CASE sequencial_transportadora WHEN 1 THEN 's/n' ELSE '2500' END,
       cidade = 'Campo Grande', uf = 'MS', inscricao_estadual = CASE sequencial_transportadora WHEN 1 THEN '283445566' ELSE 'ISENTO' END;
