-- One spelling of the NF-e species in the outbound series, as the numbering
-- keys it: the categories and invoices the demo wrote 'NFe' join the 'NFE'
-- of the same series (the inbound screens keep the spelling they type).
UPDATE korva_ven.categoria_pedido SET especie = 'NFE' WHERE especie = 'NFe';
UPDATE korva_mat.nota_saida SET especie = 'NFE' WHERE especie = 'NFe';
